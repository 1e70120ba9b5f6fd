/*
 * Packs and unpacks gzip data in memory with zlib, a whole buffer per call.
 */
#include "Engine/Data/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <new>

namespace Engine::Gzip
{
namespace
{

// Adding 16 asks zlib for the gzip wrapper in place of its own.
constexpr int GzipWindow = MAX_WBITS + 16;

z_stream StreamOver(std::string_view bytes)
{
    return {.next_in = reinterpret_cast<const Bytef*>(bytes.data()), .avail_in = static_cast<uInt>(bytes.size())};
}

}

std::string Compress(std::string_view bytes)
{
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, GzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // The bound depends on the settings above, and makes one `deflate` call enough.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::optional<std::string> Decompress(std::string_view bytes, std::size_t limit)
{
    z_stream stream = StreamOver(bytes);
    int status = inflateInit2(&stream, GzipWindow);
    std::string plain;
    std::array<char, 1 << 15> chunk;
    // Grows by at most 32768 bytes a round: a limit of 100000 stops it after the fourth, at
    // 131072. Input that ends early makes `inflate` return something other than Z_OK, which ends
    // the loop too.
    while (status == Z_OK && plain.size() <= limit)
    {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        plain.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || plain.size() > limit)
        return std::nullopt;
    return plain;
}

}

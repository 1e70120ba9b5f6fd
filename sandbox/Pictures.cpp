/*
 * Builds two huge but highly compressible pictures byte by byte, a PNG and a baseline JPEG, and
 * keeps each in memory. The PNG path deflates zeroed rows through zlib and wraps them in
 * checksummed chunks; the JPEG path writes its segments by hand and needs no encoder. Both formats
 * store numbers with the high byte first, so they share one helper.
 */
#include "sandbox/Pictures.h"

#include "Engine/Data/Checksum.h"

#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace Sandbox
{
namespace
{

void AppendBigEndian(std::string& file, std::uint32_t value, int bytes)
{
    // Starts at the highest byte: for 8192 in 2 bytes the shifts are 8 and 0, giving 0x20 and
    // 0x00.
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        file.push_back(static_cast<char>(value >> shift & 0xFFu));
}

void AppendChunk(std::string& file, std::string_view type, std::string_view data)
{
    AppendBigEndian(file, static_cast<std::uint32_t>(data.size()), 4);
    const std::string chunk = std::string(type) + std::string(data);
    file += chunk;
    // The checksum covers type and data but not the length, hence the joined string.
    AppendBigEndian(file, Engine::Crc32(0, chunk), 4);
}

/// Rows of clear black RGBA, each with its filter byte, deflated a row at a time so that they are never whole.
std::string ClearRows()
{
    const std::vector<unsigned char> row(1 + static_cast<std::size_t>(VastSide) * 4, 0);
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("deflate");
    std::string deflated;
    std::vector<unsigned char> out(1 << 16);
    // One pass more than there are rows: the last gives no input and only finishes the stream.
    for (int y = 0; y <= VastSide; ++y)
    {
        const bool isLast = y == VastSide;
        stream.next_in = const_cast<unsigned char*>(row.data());
        stream.avail_in = isLast ? 0 : static_cast<uInt>(row.size());
        int status = Z_OK;
        // A full output buffer means that more may be pending, so deflate runs again before the
        // next row replaces the input; the last pass goes on until the stream's end is written.
        do
        {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            status = deflate(&stream, isLast ? Z_FINISH : Z_NO_FLUSH);
            deflated.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0 || (isLast && status != Z_STREAM_END));
    }
    deflateEnd(&stream);
    return deflated;
}

std::string VastPng()
{
    std::string file = "\x89PNG\r\n\x1a\n";
    std::string header;
    AppendBigEndian(header, VastSide, 4);
    AppendBigEndian(header, VastSide, 4);
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits of RGBA, not interlaced
    AppendChunk(file, "IHDR", header);
    AppendChunk(file, "IDAT", ClearRows());
    AppendChunk(file, "IEND", "");
    return file;
}

void AppendSegment(std::string& file, unsigned char marker, std::string_view data)
{
    file += '\xFF';
    file += static_cast<char>(marker);
    // The length counts its own two bytes but not the marker.
    AppendBigEndian(file, static_cast<std::uint32_t>(data.size() + 2), 2);
    file += data;
}

/// Grey, one channel: every block has the same DC and no AC, each coded by a Huffman table of a single one-bit code,
/// so that the scan is two zero bits a block.
std::string VastJpeg()
{
    std::string file = "\xFF\xD8";
    AppendSegment(file, 0xDB, std::string(1, '\0') + std::string(64, '\1'));
    std::string frame = "\x08";
    AppendBigEndian(frame, VastSide, 2);
    AppendBigEndian(frame, VastSide, 2);
    frame += std::string("\x01\x01\x11\x00", 4);
    AppendSegment(file, 0xC0, frame);
    // Sixteen counts, one for each code length, then the symbols: one code of length 1, standing
    // for symbol 0. As DC that means no difference from the previous block, as AC the end of the
    // block.
    const std::string oneCode = std::string("\x01", 1) + std::string(15, '\0') + std::string(1, '\0');
    AppendSegment(file, 0xC4, std::string(1, '\x00') + oneCode);
    AppendSegment(file, 0xC4, std::string(1, '\x10') + oneCode);
    AppendSegment(file, 0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6));
    // 1024 x 1024 blocks at two bits each make 262144 zero bytes.
    const std::size_t blocks = static_cast<std::size_t>(VastSide / 8) * (VastSide / 8);
    file += std::string(blocks * 2 / 8, '\0');
    file += "\xFF\xD9";
    return file;
}

}

const std::string& VastPicture(bool isJpeg)
{
    if (isJpeg)
    {
        // Built on the first request for this format; other threads asking meanwhile wait, and the
        // reference stays valid until the program ends.
        static const std::string jpeg = VastJpeg();
        return jpeg;
    }
    static const std::string png = VastPng();
    return png;
}

}

#include "Engine/Data/ZipArchive.h"

#include "Engine/Data/Checksum.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <new>

namespace Engine
{
namespace
{

/// A damaged directory must not make us ask for all the memory there is.
constexpr zip_uint64_t LargestFile = 1 << 30;

/// Small enough that a piece is still in the caches when it is checked after being written.
constexpr std::size_t PieceBytes = 128 << 10;
constexpr std::size_t CompressedPieceBytes = 64 << 10;

using EntryFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

zip_int64_t Locate(zip* archive, std::string_view path)
{
    return zip_name_locate(archive, std::string(path).c_str(), ZIP_FL_ENC_RAW);
}

/// Plain entries, stored or deflated, are read from their raw bytes; the rest as the library reads them.
bool ReadsRaw(const zip_stat_t& status)
{
    constexpr zip_uint64_t known =
        ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD | ZIP_STAT_CRC;
    return (status.valid & known) == known && status.encryption_method == ZIP_EM_NONE &&
           (status.comp_method == ZIP_CM_STORE || status.comp_method == ZIP_CM_DEFLATE);
}

std::optional<std::string> ReadThroughLibrary(zip* archive, zip_int64_t index, zip_uint64_t size)
{
    const EntryFile file(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!file)
        return std::nullopt;
    // The checksum is only tested by a read that reaches past the end.
    std::string bytes(size, '\0');
    char beyond = 0;
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        return std::nullopt;
    return bytes;
}

/// An entry's bytes as they are written a piece at a time, each piece checksummed while it is still in the caches.
class EntryBytes
{
public:
    explicit EntryBytes(const zip_stat_t& status) : status(status) { bytes.reserve(status.size); }

    std::size_t Left() const { return status.size - bytes.size(); }

    /// Room for `count` more bytes at the end, to be followed by `Keep`.
    char* Grow(std::size_t count)
    {
        start = bytes.size();
        bytes.resize(start + count);
        return bytes.data() + start;
    }

    void Keep(std::size_t count)
    {
        bytes.resize(start + count);
        crc = Crc32(crc, {bytes.data() + start, count});
    }

    /// Empty unless the bytes are as long as the entry says and match its checksum.
    std::optional<std::string> Checked() &&
    {
        if (Left() != 0 || crc != status.crc)
            return std::nullopt;
        return std::move(bytes);
    }

private:
    const zip_stat_t& status;
    std::string bytes;
    std::size_t start = 0;
    std::uint32_t crc = 0;
};

std::optional<std::string> ReadStored(zip_file_t* file, const zip_stat_t& status)
{
    if (status.comp_size != status.size)
        return std::nullopt;
    EntryBytes bytes(status);
    while (const std::size_t count = std::min(bytes.Left(), PieceBytes))
    {
        if (zip_fread(file, bytes.Grow(count), count) != static_cast<zip_int64_t>(count))
            return std::nullopt;
        bytes.Keep(count);
    }
    return std::move(bytes).Checked();
}

class RawInflater
{
public:
    RawInflater()
    {
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            throw std::bad_alloc();
    }
    ~RawInflater() { inflateEnd(&stream); }
    RawInflater(const RawInflater&) = delete;
    RawInflater& operator=(const RawInflater&) = delete;

    z_stream stream{};
};

/// Inflates the raw stream straight into the result, reading the compressed bytes a piece at a time.
std::optional<std::string> ReadDeflated(zip_file_t* file, const zip_stat_t& status)
{
    RawInflater inflater;
    z_stream& stream = inflater.stream;
    const auto compressed = std::make_unique_for_overwrite<Bytef[]>(CompressedPieceBytes);
    zip_uint64_t compressedLeft = status.comp_size;
    EntryBytes bytes(status);
    // A byte written past the size that the entry gives shows that the size lies.
    Bytef beyond = 0;
    for (int result = Z_OK; result != Z_STREAM_END;)
    {
        if (stream.avail_in == 0 && compressedLeft > 0)
        {
            const zip_int64_t read =
                zip_fread(file, compressed.get(), std::min<zip_uint64_t>(compressedLeft, CompressedPieceBytes));
            if (read <= 0)
                return std::nullopt;
            compressedLeft -= read;
            stream.next_in = compressed.get();
            stream.avail_in = static_cast<uInt>(read);
        }
        const std::size_t room = std::min(bytes.Left(), PieceBytes);
        stream.next_out = room > 0 ? reinterpret_cast<Bytef*>(bytes.Grow(room)) : &beyond;
        stream.avail_out = room > 0 ? static_cast<uInt>(room) : 1;
        result = inflate(&stream, Z_NO_FLUSH);
        if (room > 0)
            bytes.Keep(room - stream.avail_out);
        else if (stream.avail_out == 0)
            return std::nullopt;
        // Without progress inflate answers Z_BUF_ERROR: the stream is cut short.
        if (result != Z_OK && result != Z_STREAM_END)
            return std::nullopt;
    }
    return std::move(bytes).Checked();
}

}

std::optional<ZipArchive> ZipArchive::Open(const std::filesystem::path& file)
{
    zip* archive = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    if (!archive)
        return std::nullopt;
    return ZipArchive({archive, zip_discard});
}

std::optional<ZipArchive> ZipArchive::FromMemory(std::string bytes)
{
    if (bytes.empty())
        return std::nullopt;
    const auto buffer = std::make_shared<const std::string>(std::move(bytes));
    zip_source_t* source = zip_source_buffer_create(buffer->data(), buffer->size(), 0, nullptr);
    zip* archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (!archive)
    {
        zip_source_free(source);
        return std::nullopt;
    }
    return ZipArchive({archive, [buffer](zip* reader) { zip_discard(reader); }});
}

bool ZipArchive::Contains(std::string_view path) const
{
    return Locate(archive.get(), path) >= 0;
}

std::vector<std::string> ZipArchive::Paths() const
{
    std::vector<std::string> paths;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index)
        if (const char* name = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW))
            paths.emplace_back(name);
    return paths;
}

std::optional<std::string> ZipArchive::Read(std::string_view path) const
{
    const zip_int64_t index = Locate(archive.get(), path);
    return index < 0 ? std::nullopt : ReadIndex(index);
}

bool ZipArchive::IsWhole() const
{
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index)
    {
        if (!ReadIndex(index))
            return false;
    }
    return true;
}

std::optional<std::string> ZipArchive::ReadIndex(std::int64_t index) const
{
    zip_stat_t status;
    if (zip_stat_index(archive.get(), index, 0, &status) != 0 || status.size > LargestFile)
        return std::nullopt;
    if (!ReadsRaw(status))
        return ReadThroughLibrary(archive.get(), index, status.size);
    const EntryFile file(zip_fopen_index(archive.get(), index, ZIP_FL_COMPRESSED), zip_fclose);
    if (!file)
        return std::nullopt;
    return status.comp_method == ZIP_CM_STORE ? ReadStored(file.get(), status) : ReadDeflated(file.get(), status);
}

}

/*
 * Builds a ZIP archive in memory. One pass over the files grows the local entries and the central
 * directory side by side, and the closing record is put after both. The map is walked in path
 * order, so the order of insertion makes no difference.
 */
#include "Support/MakeZip.h"

#define ZLIB_CONST
#include <zlib.h>

std::string Little(std::size_t value, int bytes)
{
    std::string text;
    for (int i = 0; i < bytes; ++i)
        text += static_cast<char>(value >> (8 * i));
    return text;
}

namespace
{

std::string RawDeflate(const std::string& bytes)
{
    // A zlib stream is the raw one between a two-byte header and a four-byte checksum.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              bytes.size(), Z_BEST_SPEED);
    // `compress2` has replaced the bound in `size` with the length it wrote: of 20 bytes, the 14
    // from the third on remain.
    return packed.substr(2, size - 6);
}

}

std::string MakeZip(const std::map<std::string, std::string>& files, ZipMethod method)
{
    const bool deflated = method == ZipMethod::Deflated;
    std::string entries;
    std::string directory;
    for (const auto& [path, bytes] : files)
    {
        const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
        const std::string stored = deflated ? RawDeflate(bytes) : bytes;
        // Four bytes for the path's length fill two fields of two bytes: the name's length and
        // that of the extra field, which is 0 for paths below 65536 bytes.
        const std::string sizes = Little(stored.size(), 4) + Little(bytes.size(), 4) + Little(path.size(), 4);
        const std::string header =
            Little(20, 2) + Little(0, 2) + Little(deflated ? 8 : 0, 2) + Little(0, 4) + Little(crc, 4) + sizes;
        // The offset of this file's entry is the length of `entries` before the entry is added, so
        // this line must come before the next. The first file gets 0.
        directory += "PK\1\2" + Little(20, 2) + header + std::string(10, '\0') + Little(entries.size(), 4) + path;
        entries += "PK\3\4" + header + path + stored;
    }
    const std::string count = Little(files.size(), 2);
    return entries + directory + "PK\5\6" + Little(0, 4) + count + count + Little(directory.size(), 4) +
           Little(entries.size(), 4) + Little(0, 2);
}

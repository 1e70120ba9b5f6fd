#include "Support/MakeZip.h"

#include <zlib.h>

namespace
{

std::string Little(std::size_t value, int bytes)
{
    std::string text;
    for (int i = 0; i < bytes; ++i)
        text += static_cast<char>(value >> (8 * i));
    return text;
}

}

std::string MakeZip(const std::map<std::string, std::string>& files)
{
    std::string entries;
    std::string directory;
    for (const auto& [path, bytes] : files)
    {
        const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
        const std::string sizes = Little(bytes.size(), 4) + Little(bytes.size(), 4) + Little(path.size(), 4);
        const std::string header = Little(20, 2) + std::string(8, '\0') + Little(crc, 4) + sizes;
        directory += "PK\1\2" + Little(20, 2) + header + std::string(10, '\0') + Little(entries.size(), 4) + path;
        entries += "PK\3\4" + header + path + bytes;
    }
    const std::string count = Little(files.size(), 2);
    return entries + directory + "PK\5\6" + Little(0, 4) + count + count + Little(directory.size(), 4) +
           Little(entries.size(), 4) + Little(0, 2);
}

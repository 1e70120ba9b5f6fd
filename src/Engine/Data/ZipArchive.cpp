#include "Engine/Data/ZipArchive.h"

#include <zip.h>

namespace Engine
{
namespace
{

/// A damaged directory must not make us ask for all the memory there is.
constexpr zip_uint64_t LargestFile = 1 << 30;

zip_int64_t Locate(zip* archive, std::string_view path)
{
    return zip_name_locate(archive, std::string(path).c_str(), ZIP_FL_ENC_RAW);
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
    zip_stat_t status;
    if (index < 0 || zip_stat_index(archive.get(), index, 0, &status) != 0 || status.size > LargestFile)
        return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), index, 0), zip_fclose);
    if (!file)
        return std::nullopt;

    // The checksum is only tested by a read that reaches past the end.
    std::string bytes(status.size, '\0');
    char beyond = 0;
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        return std::nullopt;
    return bytes;
}

}

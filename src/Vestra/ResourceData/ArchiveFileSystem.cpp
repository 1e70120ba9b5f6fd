#include "Vestra/ResourceData/ArchiveFileSystem.h"

namespace Vestra::ResourceData
{

bool ArchiveFileSystem::Mount(const std::filesystem::path& file)
{
    std::optional<ZipArchive> archive = ZipArchive::Open(file);
    if (archive)
        archives.insert(archives.begin(), std::move(*archive));
    return archive.has_value();
}

std::optional<std::string> ArchiveFileSystem::Read(std::string_view path) const
{
    const ZipArchive* archive = Find(path);
    return archive ? archive->Read(path) : std::nullopt;
}

const ZipArchive* ArchiveFileSystem::Find(std::string_view path) const
{
    const auto found =
        std::ranges::find_if(archives, [&](const ZipArchive& archive) { return archive.Contains(path); });
    return found == archives.end() ? nullptr : &*found;
}

}

/*
 * Looks a path up in the mounted archives from the front of the list, and reads it from the first
 * that lists it. Mount puts each new archive at the front, which is what lets a later one win.
 */
#include "Vestra/ResourceData/ArchiveFileSystem.h"

namespace Vestra::ResourceData
{

bool ArchiveFileSystem::Mount(const std::filesystem::path& file)
{
    std::optional<ZipArchive> archive = ZipArchive::Open(file);
    if (archive)
        archives.insert(archives.begin(), {std::move(*archive), file});
    return archive.has_value();
}

std::optional<std::string> ArchiveFileSystem::Read(std::string_view path) const
{
    const Mounted* mounted = Find(path);
    if (!mounted)
        return std::nullopt;
    std::optional<std::string> bytes = mounted->archive.Read(path);
    // There is no falling back to an older archive that holds the same path.
    if (!bytes && onDamaged)
        onDamaged(mounted->file);
    return bytes;
}

const ArchiveFileSystem::Mounted* ArchiveFileSystem::Find(std::string_view path) const
{
    const auto found =
        std::ranges::find_if(archives, [&](const Mounted& mounted) { return mounted.archive.Contains(path); });
    return found == archives.end() ? nullptr : &*found;
}

}

#pragma once

#include "Engine/Data/ZipArchive.h"

#include <functional>

namespace Vestra::ResourceData
{

/// Several archives read as one. Where two hold the same path, the one mounted later wins.
class ArchiveFileSystem
{
public:
    /// False when the archive is missing or damaged.
    bool Mount(const std::filesystem::path& file);
    void UnmountAll() { archives.clear(); }

    bool Exists(std::string_view path) const { return Find(path) != nullptr; }
    /// None when there is no such file or it is damaged.
    std::optional<std::string> Read(std::string_view path) const;

    /// Told of the archive file, whenever a file that it lists does not read in full with its checksum.
    std::function<void(const std::filesystem::path& file)> onDamaged;

private:
    struct Mounted
    {
        ZipArchive archive;
        std::filesystem::path file;
    };

    const Mounted* Find(std::string_view path) const;

    std::vector<Mounted> archives;
};

}

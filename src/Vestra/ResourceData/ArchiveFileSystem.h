#pragma once

#include "Engine/Data/ZipArchive.h"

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

private:
    const ZipArchive* Find(std::string_view path) const;

    std::vector<ZipArchive> archives;
};

}

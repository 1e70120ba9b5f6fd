#pragma once

#include "Vestra/ResourceData/Manifest.h"

#include <filesystem>

namespace Vestra::ResourceData
{

/// The folder of everything downloaded. Below it, codes and file names appear only as digests.
std::filesystem::path InstallDir();

namespace ArchiveCache
{

std::filesystem::path DstPath(const Partition& partition);
std::string CacheKey(const Partition& partition);
/// What the keys of all versions of the partition begin with.
std::string CacheKeyPrefix(const Partition& partition);

}

namespace DirectoryCache
{

/// The partition's folder.
std::filesystem::path DstPath(const Partition& partition);
std::filesystem::path FilePath(const Partition& partition, const std::string& path);
std::string CacheKey(const Partition& partition, const std::string& path);

}

}

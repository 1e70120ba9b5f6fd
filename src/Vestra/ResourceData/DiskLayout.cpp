/*
 * Works out where downloads lie on disk and under which keys the history lists them. Archive
 * partitions and single files share one scheme of folders, but their keys differ: an archive's key
 * ends with the version, a single file's has none.
 */
#include "Vestra/ResourceData/DiskLayout.h"

#include "Engine/Core/Container.h"
#include "Engine/Scene/Paths.h"
#include "Vestra/Utilities/Hash.h"

namespace Vestra::ResourceData
{

using Utilities::Hash::MakeSHA1;

std::filesystem::path InstallDir()
{
    // Changing this text moves the folder, and what was downloaded before is no longer found.
    return Service<Paths>().data / MakeSHA1("66deb1caaa4f080de5c40e6bf255ce84");
}

std::filesystem::path ArchiveCache::DstPath(const Partition& partition)
{
    const std::size_t slash = partition.url.rfind('/');
    // A URL ending in "cards/pack.zip" is filed under the digest of "pack.zip".
    return DirectoryCache::FilePath(partition,
                                    slash == std::string::npos ? partition.url : partition.url.substr(slash + 1));
}

std::string ArchiveCache::CacheKey(const Partition& partition)
{
    return CacheKeyPrefix(partition) + partition.version;
}

std::string ArchiveCache::CacheKeyPrefix(const Partition& partition)
{
    // The last underscore keeps partition 1 from matching the keys of partition 10.
    return fmt::format("CRI_CACHE_{}_{}_", partition.code, partition.number);
}

std::filesystem::path DirectoryCache::DstPath(const Partition& partition)
{
    return InstallDir() / MakeSHA1(partition.code) / std::to_string(partition.number);
}

std::filesystem::path DirectoryCache::FilePath(const Partition& partition, const std::string& path)
{
    return DstPath(partition) / MakeSHA1(path);
}

std::string DirectoryCache::CacheKey(const Partition& partition, const std::string& path)
{
    return fmt::format("DIRECTORY_CACHE_{}_{}_{}", partition.code, partition.number, path);
}

}

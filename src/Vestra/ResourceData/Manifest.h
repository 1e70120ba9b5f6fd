#pragma once

#include "Engine/Data/Json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Vestra::ResourceData
{

enum class FileSystemType
{
    /// Each partition is one archive file, downloaded before play.
    Archive,
    /// A folder on the server, whose files are fetched on first use.
    Directory,
};

/// A piece of a package that is downloaded and versioned on its own.
struct Partition
{
    static constexpr std::int64_t UnlimitedExpiredAt = 0;

    /// The package's.
    std::string code;
    int number = 0;
    std::string url;
    std::string version;
    std::int64_t size = 0;
    std::int64_t expiredAt = UnlimitedExpiredAt;
    /// Judged once, by the server time at which the manifest was built.
    bool isExpired = false;
};

/// One package of the resource manifest.
struct Manifest
{
    std::string code;
    FileSystemType filesystem = FileSystemType::Archive;
    /// False also for a file system that is unknown, and so only treated as an archive.
    bool isArchiveFileSystem = false;
    std::vector<Partition> partitions;

    /// None when a value is missing or of another kind, or a size is negative.
    static std::optional<Manifest> Read(const JsonObject& entry, std::int64_t timestamp);

    std::vector<Partition> GetValidParitions() const;
    std::vector<Partition> GetExpiredPartitions() const;
    /// The first valid partition with that number; an empty one when there is none.
    Partition GetPartition(int number) const;
};

using ManifestPtr = std::shared_ptr<const Manifest>;

}

#include "Vestra/ResourceData/Manifest.h"

#include "Vestra/Utilities/DictExtension.h"

namespace Vestra::ResourceData
{

using namespace Utilities::DictExtension;

Manifest Manifest::Read(const JsonObject& entry, std::int64_t timestamp)
{
    const std::string filesystem = GetAsString(entry, "filesystem");
    Manifest manifest{.code = GetAsString(entry, "code"),
                      .filesystem = filesystem == "dir" ? FileSystemType::Directory : FileSystemType::Archive,
                      .isArchiveFileSystem = filesystem == "cri"};
    for (const JsonObject& partition : GetAsArray<JsonObject>(entry, "partitions"))
    {
        const std::int64_t expiredAt = GetAsLong(partition, "expired_at");
        manifest.partitions.push_back(
            {.code = manifest.code,
             .number = GetAsInt(partition, "number"),
             .url = GetAsString(partition, "url"),
             // Read wide, so that versions past the range of an int still differ from one another.
             .version = std::to_string(GetAsLong(partition, "version")),
             .size = GetAsLong(partition, "size"),
             .expiredAt = expiredAt,
             .isExpired = expiredAt > Partition::UnlimitedExpiredAt && expiredAt < timestamp});
    }
    return manifest;
}

std::vector<Partition> Manifest::GetValidParitions() const
{
    std::vector<Partition> valid;
    std::ranges::remove_copy_if(partitions, std::back_inserter(valid), &Partition::isExpired);
    return valid;
}

std::vector<Partition> Manifest::GetExpiredPartitions() const
{
    std::vector<Partition> expired;
    std::ranges::copy_if(partitions, std::back_inserter(expired), &Partition::isExpired);
    return expired;
}

Partition Manifest::GetPartition(int number) const
{
    for (const Partition& partition : partitions)
    {
        if (partition.number == number && !partition.isExpired)
            return partition;
    }
    return {};
}

}

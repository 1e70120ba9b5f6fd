/*
 * Turns one JSON entry of the resource manifest into a Manifest value and answers questions about
 * its partitions. Reading is all or nothing: a missing or mistyped value in a partition rejects
 * the whole entry. Expiry is worked out once, against the time stamp passed to Read, and stored in
 * each partition, so the lookups test that flag and need no clock.
 */
#include "Vestra/ResourceData/Manifest.h"

#include "Vestra/Utilities/DictExtension.h"

#include <utility>

namespace Vestra::ResourceData
{

using namespace Utilities::DictExtension;

namespace
{

/// None unless every value is there and of its kind: a manifest that says less must not read as one with nothing in
/// it, which would be taken for nothing to download.
std::optional<Partition> ReadPartition(const JsonObject& partition, const std::string& code, std::int64_t timestamp)
{
    const std::optional<std::int64_t> number = GetAsLongOption(partition, "number");
    const std::optional<std::string> url = GetAsStringOption(partition, "url");
    const std::optional<std::int64_t> version = GetAsLongOption(partition, "version");
    const std::optional<std::int64_t> size = GetAsLongOption(partition, "size");
    const std::optional<std::int64_t> expiredAt = GetAsLongOption(partition, "expired_at");
    // The range check has to come before the cast below, which could otherwise turn a number too
    // wide for an int into another partition's number. A size of 0 passes, -1 does not.
    if (!number || !std::in_range<int>(*number) || !url || !version || !size || *size < 0 || !expiredAt)
        return std::nullopt;
    // With a time stamp of 1000, an expiredAt of 999 is expired and one of 1000 is still valid; 0
    // or less does not expire.
    return Partition{.code = code,
                     .number = static_cast<int>(*number),
                     .url = *url,
                     // Read wide, so that versions past the range of an int still differ from one another.
                     .version = std::to_string(*version),
                     .size = *size,
                     .expiredAt = *expiredAt,
                     .isExpired = *expiredAt > Partition::UnlimitedExpiredAt && *expiredAt < timestamp};
}

}

std::optional<Manifest> Manifest::Read(const JsonObject& entry, std::int64_t timestamp)
{
    const std::optional<std::string> code = GetAsStringOption(entry, "code");
    const std::optional<std::string> filesystem = GetAsStringOption(entry, "filesystem");
    const auto partitions = GetAsArrayOption<JsonObject>(entry, "partitions");
    if (!code || !filesystem || !partitions)
        return std::nullopt;

    Manifest manifest{.code = *code,
                      .filesystem = filesystem == "dir" ? FileSystemType::Directory : FileSystemType::Archive,
                      .isArchiveFileSystem = filesystem == "cri"};
    for (const JsonObject& each : *partitions)
    {
        std::optional<Partition> partition = ReadPartition(each, manifest.code, timestamp);
        if (!partition)
            return std::nullopt;
        manifest.partitions.push_back(std::move(*partition));
    }
    return manifest;
}

std::vector<Partition> Manifest::GetValidParitions() const
{
    std::vector<Partition> valid;
    // Copies what the predicate does not match, so this is the exact complement of
    // GetExpiredPartitions, in the same order.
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
        // An expired partition does not hide a later valid one of the same number.
        if (partition.number == number && !partition.isExpired)
            return partition;
    }
    return {};
}

}

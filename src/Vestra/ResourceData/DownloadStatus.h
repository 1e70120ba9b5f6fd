#pragma once

#include "Engine/Core/Namespaces.h"

#include <cstdint>
#include <functional>

namespace Vestra::ResourceData
{

/// What a download run tells as it goes.
struct DownloadProgress
{
    /// A percentage, which is not capped.
    std::function<void(float)> percent;
    /// The run is over and it fetched all that it had to, or there was nothing to fetch: no more percentages come.
    std::function<void()> ended;
};

/// The state and byte counts of one download run.
struct DownloadStatus
{
    /// A run that ends `Empty` had nothing to fetch, and is a success too.
    enum class Status
    {
        Empty,
        Stop,
        Busy,
        Complete,
        Error
    };

    Status status = Status::Empty;
    std::int64_t contentSize = 0;
    /// Of the partitions finished so far.
    std::int64_t receivedSize = 0;
    /// Takes a percentage, which is not capped.
    std::function<void(float)> progress;

    bool IsError() const { return status == Status::Error; }

    void MakeProgress(std::int64_t bytesOfCurrent);
    void Commit(std::int64_t bytes);
    void SetError() { status = Status::Error; }
    /// Counts the whole run as done.
    void DebugCommit();
};

}

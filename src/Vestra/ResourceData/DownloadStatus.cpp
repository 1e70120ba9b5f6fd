/*
 * Adds up the bytes of finished partitions and reports progress as a percentage of the run.
 */
#include "Vestra/ResourceData/DownloadStatus.h"

#include "Engine/Core/Callback.h"

namespace Vestra::ResourceData
{

void DownloadStatus::MakeProgress(std::int64_t bytesOfCurrent)
{
    status = Status::Busy;
    // With 50 bytes finished, 25 under way and 200 in all, this reports 37.5. An empty run divides
    // by 1 instead of zero.
    Invoke(progress, static_cast<float>(receivedSize + bytesOfCurrent) / std::max<std::int64_t>(1, contentSize) * 100);
}

void DownloadStatus::Commit(std::int64_t bytes)
{
    receivedSize += bytes;
    if (receivedSize >= contentSize || status == Status::Busy)
        status = Status::Complete;
}

void DownloadStatus::DebugCommit()
{
    status = Status::Complete;
    receivedSize = contentSize;
}

}

#include "Vestra/ResourceData/Installers.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Strings.h"
#include "Engine/Net/Http.h"
#include "Vestra/HTTPCommunication/WWWErrorModal.h"
#include "Vestra/ResourceData/ArchiveChecks.h"
#include "Vestra/ResourceData/DiskLayout.h"
#include "Vestra/ResourceData/DownloadHistoryManager.h"

namespace Vestra::ResourceData
{

namespace
{

constexpr double PollSeconds = 0.2;

/// The game can be played without these; the next run tries them again.
bool IsExcused(const std::string& url)
{
    return Strings::Contains(url, "rookieevent") || Strings::Contains(url, "prefab/avatar");
}

/// Why the partition did not arrive whole; nothing when it did.
std::optional<std::string> FindFailure(const WebRequest& transfer, const Partition& partition)
{
    if (!transfer.IsSucceeded())
        return transfer.Error();
    std::optional<std::string> damage = ArchiveChecks::FindDamage(partition);
    if (damage)
        ArchiveChecks::Discard(partition);
    return damage;
}

void Conclude(const WebRequest& transfer, const Partition& partition, DownloadStatus& status)
{
    const std::optional<std::string> failure = FindFailure(transfer, partition);
    if (!failure)
    {
        DownloadHistoryManager::Save(ArchiveCache::CacheKey(partition), partition.version);
        status.Commit(transfer.ReceivedBytes());
        Log::Info("Download Done. {}", partition.url);
    }
    else if (IsExcused(partition.url))
    {
        status.DebugCommit();
        Log::Info("Fake Download Done. {}", partition.url);
    }
    else
    {
        Log::Error("Download Error. {} : {}", *failure, partition.url);
        status.SetError();
        HTTPCommunication::WWWErrorModal::InstallBindings().ShowResourceDownload();
    }
}

}

Routine ArchiveInstaller::Install(Partition partition, std::shared_ptr<DownloadStatus> status) const
{
    if (ExistsCache(partition))
        co_return;

    const std::filesystem::path path = ArchiveCache::DstPath(partition);
    std::error_code reportedByTheTransfer;
    std::filesystem::create_directories(path.parent_path(), reportedByTheTransfer);
    DownloadHistoryManager::Forget(partition);
    Files::Remove(path);

    // One larger than the manifest says is damaged, so it is refused as it passes that size rather than once it has
    // filled the disk. A limit of zero would bound nothing, and one byte more than an empty file fails its check.
    const WebRequest transfer({.url = partition.url,
                               .downloadTo = path,
                               .leastPace = LeastDownloadPace,
                               .answerLimit = std::max<std::int64_t>(partition.size, 1)});
    for (bool wasBusy = true; wasBusy;)
    {
        status->MakeProgress(transfer.ReceivedBytes());
        wasBusy = !transfer.IsDone();
        co_await Seconds(PollSeconds);
    }
    Conclude(transfer, partition, *status);
}

bool ArchiveInstaller::ExistsCache(const Partition& partition) const
{
    return ArchiveChecks::IsInstalledWhole(partition);
}

Routine DirectoryInstaller::Install(Partition, std::shared_ptr<DownloadStatus>) const
{
    co_await NextFrame();
}

}

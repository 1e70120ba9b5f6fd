#include "Vestra/ResourceData/DirectoryBinder.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/FileWriter.h"
#include "Engine/Data/Files.h"
#include "Engine/Net/Http.h"
#include "Vestra/ResourceData/ArchiveChecks.h"
#include "Vestra/ResourceData/DiskLayout.h"
#include "Vestra/ResourceData/DownloadHistoryManager.h"

namespace Vestra::ResourceData
{

Routine DirectoryBinder::Bind(Partition partition)
{
    Log::Info("Bind[Dir] : {}:{}:{}", partition.code, partition.number, partition.url);
    bound = std::move(partition);
    co_await NextFrame();
}

Routine DirectoryBinder::LoadByte(std::string path, BytesCallback callback)
{
    if (!bound)
        co_return;
    const Partition partition = *bound;
    const std::string key = DirectoryCache::CacheKey(partition, path);
    const std::filesystem::path file = DirectoryCache::FilePath(partition, path);
    if (DownloadHistoryManager::Exists(key, partition.version, file))
    {
        const auto bytes = Files::Read(file);
        if (bytes && IsWholeFile(*bytes))
            co_return DoReadDataCallback(callback, *bytes);
        Log::Warning("{} of {} is damaged, and is fetched again", path, partition.code);
        // Gone from the device, so that it is not reported as fetched should the fetch fail.
        DownloadHistoryManager::Forget(key);
        Files::Remove(file);
    }

    const WebRequest fetch({.url = partition.url + path, .leastPace = LeastDownloadPace, .answerLimit = MostFileBytes});
    co_await fetch;
    // One that was spoilt on the way is not kept for good, and is fetched again when it is next read.
    if (!fetch.IsSucceeded())
        co_return;
    if (!IsWholeFile(fetch.Text()))
        co_return Log::Warning("{} of {} arrived damaged", path, partition.code);
    const auto saved = std::make_shared<std::optional<bool>>();
    Files::Save(
        {.file = file, .bytes = Files::Bytes(fetch.Text()), .then = [saved](bool written) { *saved = written; }});
    DoReadDataCallback(callback, fetch.Text());
    // The history names only files that are whole on disk.
    co_await WaitForWork([saved] { return saved->has_value(); });
    if (**saved)
        DownloadHistoryManager::Save(key, partition.version);
}

bool DirectoryBinder::Exists(const std::string& path) const
{
    return bound && Files::Exists(DirectoryCache::FilePath(*bound, path));
}

Routine DirectoryBinder::Disporse()
{
    Log::Info("DirectoryBinder Disporse.");
    co_await NextFrame();
}

}

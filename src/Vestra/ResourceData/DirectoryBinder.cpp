/*
 * Serves the files of a folder package from disk when the history has them in the bound version,
 * and otherwise fetches them. A fetched file goes to its reader while it is still being saved, and
 * enters the history only after the save. If the reader finds it undecodable in between,
 * DiscardUndecodable reaches the running save through `saves` and marks it.
 */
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

namespace
{

/// Gone from the device, so that it is not reported as fetched should the next fetch fail.
void Forget(const Partition& partition, const std::string& path)
{
    DownloadHistoryManager::Forget(DirectoryCache::CacheKey(partition, path));
    Files::Remove(DirectoryCache::FilePath(partition, path));
}

}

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
    // A copy, as another partition may be bound while this load waits; the file and its history
    // must still belong to the one it began with.
    const Partition partition = *bound;
    const std::string key = DirectoryCache::CacheKey(partition, path);
    const std::filesystem::path file = DirectoryCache::FilePath(partition, path);
    // The key holds no version, so a file saved under an older version fails this comparison and
    // is fetched anew.
    if (DownloadHistoryManager::Exists(key, partition.version, file))
    {
        const auto bytes = Files::Read(file);
        if (bytes && IsWholeFile(*bytes))
            co_return DoReadDataCallback(callback, *bytes);
        Log::Warning("{} of {} is damaged, and is fetched again", path, partition.code);
        Forget(partition, path);
    }

    const WebRequest fetch({.url = partition.url + path, .leastPace = LeastDownloadPace, .answerLimit = MostFileBytes});
    co_await fetch;
    // One that was spoilt on the way is not kept for good, and is fetched again when it is next read.
    if (!fetch.IsSucceeded())
        co_return;
    if (!IsWholeFile(fetch.Text()))
        co_return Log::Warning("{} of {} arrived damaged", path, partition.code);
    const auto save = std::make_shared<Save>();
    // Entries of loads that have ended are swept out here, which keeps the map from growing with
    // every fetch.
    std::erase_if(saves, [](const auto& entry) { return entry.second.expired(); });
    // Entered before the callback runs, since the reader may call DiscardUndecodable from within
    // it.
    saves.emplace(path, save);
    Files::Save(
        {.file = file, .bytes = Files::Bytes(fetch.Text()), .then = [save](bool written) { save->written = written; }});
    DoReadDataCallback(callback, fetch.Text());
    // The history names only files that are whole on disk.
    co_await WaitForWork([save] { return save->written.has_value(); });
    // Only after the write has ended can the file be removed for good; a deletion made earlier
    // could be undone by the write.
    if (save->isUndecodable)
        Files::Remove(file);
    else if (*save->written)
        DownloadHistoryManager::Save(key, partition.version);
}

bool DirectoryBinder::Exists(const std::string& path) const
{
    // This looks at the disk alone, so a file of an older version counts too.
    return bound && Files::Exists(DirectoryCache::FilePath(*bound, path));
}

void DirectoryBinder::DiscardUndecodable(const std::string& path)
{
    if (!bound)
        return;
    Log::Warning("{} of {} does not decode, and is fetched again when it is next read", path, bound->code);
    Forget(*bound, path);
    // Loads of one path may overlap, and each has its own save, so all of them are marked.
    const auto [first, last] = saves.equal_range(path);
    for (auto under = first; under != last; ++under)
    {
        if (const std::shared_ptr<Save> save = under->second.lock())
            save->isUndecodable = true;
    }
}

Routine DirectoryBinder::Disporse()
{
    Log::Info("DirectoryBinder Disporse.");
    co_await NextFrame();
}

}

/*
 * Mounts the archives of partitions and reads files out of them, keeping small files in memory.
 * Bind checks and mounts a partition; Read then serves the cache first and the archives second,
 * and LoadByte and Exists rest on it. Damage may be found by Bind or later, through the hook on
 * the archives, and either way Discard drops the partition and calls up the download error.
 */
#include "Vestra/ResourceData/ArchiveBinder.h"

#include "Engine/Core/Log.h"
#include "Vestra/HTTPCommunication/WWWErrorModal.h"
#include "Vestra/ResourceData/ArchiveChecks.h"
#include "Vestra/ResourceData/DiskLayout.h"
#include "Vestra/ResourceData/DownloadHistoryManager.h"

namespace Vestra::ResourceData
{

ArchiveBinder::ArchiveBinder(DecryptTypes decryptType) : BaseBinder(decryptType)
{
    // The hook captures this object's address, so the binder must not move while its archives can
    // report damage.
    archives.onDamaged = [this](const std::filesystem::path& file) { OnDamaged(file); };
}

Routine ArchiveBinder::Bind(Partition partition)
{
    if (bindList.contains({partition.code, partition.number}))
        co_return;
    const std::filesystem::path file = ArchiveCache::DstPath(partition);
    const bool isInstalled = DownloadHistoryManager::Exists(partition);
    // The size is compared before mounting, so an installed file that was cut short is never
    // mounted. A partition that is not installed skips this test, and if it fails to mount it is
    // only logged.
    if (isInstalled && !ArchiveChecks::HasItsSize(partition))
        co_return Discard(partition, "it is not of its size");
    if (archives.Mount(file))
        bindList.emplace(std::pair(partition.code, partition.number), partition);
    else if (isInstalled)
        Discard(partition, "it is no archive");
    else
        Log::Warning("{}:{}:{}:{}", partition.code, partition.number, partition.url, file.string());
}

Routine ArchiveBinder::LoadByte(std::string path, BytesCallback callback)
{
    // Callers count on a first read not calling back from inside the call that starts it.
    if (!fileCache.contains(path))
        co_await NextFrame();
    // The callback runs only when the file could be read.
    if (const auto bytes = Read(path))
        DoReadDataCallback(callback, *bytes);
}

void ArchiveBinder::OnDamaged(const std::filesystem::path& file)
{
    // The hook knows only the file, so the partition is found by working out the path of each
    // bound one.
    const auto found =
        std::ranges::find_if(bindList, [&](const auto& bound) { return ArchiveCache::DstPath(bound.second) == file; });
    // A damaged partition stays in the bind list, and without the discarded set each further bad
    // file in it would raise the error again.
    if (found != bindList.end() && !discarded.contains(file))
        Discard(found->second, "a file in it does not match its checksum");
}

void ArchiveBinder::Discard(const Partition& partition, std::string_view damage)
{
    Log::Error("Download Error. The installed partition {}:{} is damaged, as {} : {}", partition.code, partition.number,
               damage, partition.url);
    discarded.insert(ArchiveCache::DstPath(partition));
    ArchiveChecks::Discard(partition);
    HTTPCommunication::WWWErrorModal::InstallBindings().ShowResourceDownload();
}

bool ArchiveBinder::Exists(const std::string& path) const
{
    // This reads the whole file, and so may cache it; an empty file counts as missing.
    const auto bytes = Read(path);
    return bytes && !bytes->empty();
}

Routine ArchiveBinder::Disporse()
{
    // Bytes already handed out stay valid, as their holders share ownership. With the bind list
    // emptied too, the same partitions can be bound again.
    fileCache.clear();
    archives.UnmountAll();
    bindList.clear();
    co_return;
}

std::shared_ptr<const std::string> ArchiveBinder::Read(const std::string& path) const
{
    // A null entry stands for a file too large to keep, and falls through to the archives.
    if (const auto held = fileCache.find(path); held != fileCache.end() && held->second)
        return held->second;
    std::optional<std::string> bytes = archives.Read(path);
    if (!bytes)
        return nullptr;
    // Whoever reads a large file keeps what it needs of it, so its bytes would be held twice.
    constexpr std::size_t LargestKeptFile = 64 << 10;
    const auto file = std::make_shared<const std::string>(std::move(*bytes));
    // The limit is 65,536 bytes: a file of exactly that size is kept, one byte more leaves a null
    // entry. That entry still tells LoadByte that the path was read before, so it does not wait a
    // frame.
    fileCache[path] = file->size() <= LargestKeptFile ? file : nullptr;
    return file;
}

}

#include "Vestra/ResourceData/ArchiveBinder.h"

#include "Engine/Core/Log.h"
#include "Vestra/ResourceData/DiskLayout.h"

namespace Vestra::ResourceData
{

Routine ArchiveBinder::Bind(Partition partition)
{
    if (bindList.contains({partition.code, partition.number}))
        co_return;
    const std::filesystem::path file = ArchiveCache::DstPath(partition);
    if (archives.Mount(file))
        bindList.emplace(partition.code, partition.number);
    else
        Log::Warning("{}:{}:{}:{}", partition.code, partition.number, partition.url, file.string());
}

Routine ArchiveBinder::LoadByte(std::string path, BytesCallback callback)
{
    // Callers count on a first read not calling back from inside the call that starts it.
    if (!fileCache.contains(path))
        co_await NextFrame();
    if (const auto bytes = Read(path))
        DoReadDataCallback(callback, *bytes);
}

bool ArchiveBinder::Exists(const std::string& path) const
{
    const auto bytes = Read(path);
    return bytes && !bytes->empty();
}

Routine ArchiveBinder::Disporse()
{
    fileCache.clear();
    archives.UnmountAll();
    bindList.clear();
    co_return;
}

std::shared_ptr<const std::string> ArchiveBinder::Read(const std::string& path) const
{
    if (const auto held = fileCache.find(path); held != fileCache.end() && held->second)
        return held->second;
    std::optional<std::string> bytes = archives.Read(path);
    if (!bytes)
        return nullptr;
    // Whoever reads a large file keeps what it needs of it, so its bytes would be held twice.
    constexpr std::size_t LargestKeptFile = 64 << 10;
    const auto file = std::make_shared<const std::string>(std::move(*bytes));
    fileCache[path] = file->size() <= LargestKeptFile ? file : nullptr;
    return file;
}

}

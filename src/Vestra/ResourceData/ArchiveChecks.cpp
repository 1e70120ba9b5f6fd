/*
 * Tells a whole file from a damaged one, both for single files held in memory and for archive
 * partitions on disk. IsWholeFile picks its test by the first bytes of the data, never by a file
 * name. The partition checks compare the file at ArchiveCache::DstPath with the manifest, and
 * Discard takes away the history along with the file so that the two stay in step.
 */
#include "Vestra/ResourceData/ArchiveChecks.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Checksum.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/ZipArchive.h"
#include "Engine/Render/Bitmap.h"
#include "Vestra/ResourceData/DiskLayout.h"
#include "Vestra/ResourceData/DownloadHistoryManager.h"

namespace Vestra::ResourceData
{

namespace
{

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";

// The cast to an unsigned byte keeps a value above 127 from being sign-extended over the higher
// bits. The bytes 00 00 01 02 give 258.
std::uint32_t BigEndian(std::string_view bytes)
{
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// Every chunk is there with its checksum, and the last one ends the file.
bool IsWholePng(std::string_view file)
{
    // A chunk takes 12 bytes besides its data: length, type and checksum, four each. With a first
    // chunk of 13 data bytes, `at` goes from 8 to 8 + 12 + 13 = 33.
    for (std::size_t at = PngSignature.size(); file.size() - at >= 12;)
    {
        const std::uint32_t length = BigEndian(file.substr(at));
        // Compared by subtraction, as the loop has made sure of the 12 bytes; adding to a huge
        // length could wrap around.
        if (length > file.size() - at - 12)
            return false;
        // The checksum covers the type and the data, but not the length before them.
        const std::string_view chunk = file.substr(at + 4, 4 + length);
        if (Crc32(0, chunk) != BigEndian(file.substr(at + 8 + length)))
            return false;
        at += 12 + length;
        if (chunk.starts_with("IEND"))
            return at == file.size();
    }
    return false;
}

}

bool IsWholeFile(std::string_view bytes)
{
    if (bytes.starts_with(PngSignature))
        return IsWholePng(bytes);
    // The two markers alone take four bytes, so there must be something between them. These cheap
    // tests come before the decoding.
    if (bytes.starts_with("\xff\xd8"))
        return bytes.size() > 4 && bytes.ends_with("\xff\xd9") && Bitmap::IsSoundJpeg(bytes);
    if (bytes.starts_with("PK\x03\x04"))
    {
        const std::optional<ZipArchive> archive = ZipArchive::FromMemory(std::string(bytes));
        return archive && archive->IsWhole();
    }
    return !bytes.empty();
}

namespace ArchiveChecks
{

namespace
{

std::optional<std::uintmax_t> SizeOf(const Partition& partition)
{
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(ArchiveCache::DstPath(partition), failure);
    return failure ? std::nullopt : std::optional(size);
}

}

std::optional<std::string> FindDamage(const Partition& partition)
{
    const std::optional<std::uintmax_t> size = SizeOf(partition);
    if (!size)
        return "it cannot be read";
    // The size is compared first, which spares opening and reading through a file that was cut
    // short.
    if (*size != static_cast<std::uintmax_t>(partition.size))
        return fmt::format("{} bytes where the manifest has {}", *size, partition.size);
    const std::optional<ZipArchive> archive = ZipArchive::Open(ArchiveCache::DstPath(partition));
    if (!archive)
        return "it is no archive";
    if (!archive->IsWhole())
        return "a file in it does not match its checksum";
    return std::nullopt;
}

bool HasItsSize(const Partition& partition)
{
    // A file whose size cannot be read gives an empty optional, which equals no number, so the
    // answer is false.
    return SizeOf(partition) == static_cast<std::uintmax_t>(partition.size);
}

bool IsInstalledWhole(const Partition& partition)
{
    if (!DownloadHistoryManager::Exists(partition))
        return false;
    if (HasItsSize(partition))
        return true;
    Log::Warning("The installed partition {}:{} is fetched again, as it is not of its size", partition.code,
                 partition.number);
    Discard(partition);
    return false;
}

void Discard(const Partition& partition)
{
    DownloadHistoryManager::Forget(partition);
    Files::Remove(ArchiveCache::DstPath(partition));
}

}

}

/*
 * Records in the player preferences which version of a download is installed. Each entry's name is
 * made by GetKeyName and its value is the version, so a download counts as installed only while
 * the two versions are equal. Changes are flushed at once.
 */
#include "Vestra/ResourceData/DownloadHistoryManager.h"

#include "Engine/Data/Files.h"
#include "Vestra/ResourceData/DiskLayout.h"
#include "Vestra/Utilities/CustomPlayerPrefs.h"

namespace Vestra::ResourceData::DownloadHistoryManager
{

namespace Prefs = Utilities::CustomPlayerPrefs;

std::string GetKeyName(const std::string& key)
{
    return "ResourceDataDownloadHistory::" + key;
}

void Save(const std::string& key, const std::string& version)
{
    Prefs::SetString(GetKeyName(key), version);
    Prefs::Flush();
}

bool Exists(const std::string& key, const std::string& version)
{
    // An empty version never counts as installed, even if the stored text is empty too.
    return !version.empty() && Prefs::GetString(GetKeyName(key)) == version;
}

bool Exists(const std::string& key, const std::string& version, const std::filesystem::path& file)
{
    // The entry alone is not enough, as the file may have been deleted since.
    return Files::Exists(file) && Exists(key, version);
}

bool Exists(const Partition& partition)
{
    return Exists(ArchiveCache::CacheKey(partition), partition.version, ArchiveCache::DstPath(partition));
}

void Forget(const Partition& partition)
{
    // The version ends the key, so the prefix finds the entries of versions whose names are no
    // longer known.
    const std::string prefix = GetKeyName(ArchiveCache::CacheKeyPrefix(partition));
    for (const std::string& key : Prefs::Keys())
    {
        if (key.starts_with(prefix))
            Prefs::DeleteKey(key);
    }
    Prefs::Flush();
}

void Forget(const std::string& key)
{
    Prefs::DeleteKey(GetKeyName(key));
    Prefs::Flush();
}

}

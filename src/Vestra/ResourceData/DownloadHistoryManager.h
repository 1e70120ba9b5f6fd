#pragma once

#include "Vestra/ResourceData/Manifest.h"

#include <filesystem>

namespace Vestra::ResourceData::DownloadHistoryManager
{

std::string GetKeyName(const std::string& key);
/// Written to disk at once.
void Save(const std::string& key, const std::string& version);
bool Exists(const std::string& key, const std::string& version);
bool Exists(const std::string& key, const std::string& version, const std::filesystem::path& file);
/// Whether the archive partition is installed in its current version.
bool Exists(const Partition& partition);
/// All versions of an archive partition share one file, so their entries must go before it is replaced.
void Forget(const Partition& partition);
void Forget(const std::string& key);

}

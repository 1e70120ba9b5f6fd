#pragma once

#include "Vestra/Sounds/MiddlewareCueInfo.h"

#include <filesystem>
#include <vector>

namespace Engine
{
struct AudioClip;
}

namespace Vestra::ResourceData
{
class ArchiveFileSystem;
}

/// The registry of cue sheets.
namespace Vestra::Sounds::MiddlewareSoundSetting
{

/// `folder`, below the resources, holds the built-in sheets and the configuration file: {"master_gain": factor}.
bool Initialize(std::string folder, std::string configFileName);
bool InitializeIfNecessary();
bool Initialized();

/// From the archives, or without them from the built-in folder. A damaged sheet counts as not found.
AddCueSheetStatus AddCueSheet(const std::string& name, const ResourceData::ArchiveFileSystem* archives);
/// What is playing from the sheet plays on.
void RemoveCueSheet(const std::string& name);
/// Sheets whose names begin with "BUILDIN_" always stay.
void RemoveAllCueSheet(const std::vector<std::string>& excludings = {});

bool Exists(const MiddlewareCueInfo& cueInfo);
/// Null unless it `Exists`.
const AudioClip* FindClip(const MiddlewareCueInfo& cueInfo);

std::filesystem::path GetStreamingAssetsPath(std::string_view folder);

}

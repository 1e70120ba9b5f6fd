/*
 * Keeps the loaded cue sheets by name in one shared registry and finds clips in them. Initialize
 * records where the built-in files are and applies the master gain; until then AddCueSheet refuses
 * to load. A sheet is read from an archive or the built-in folder, parsed and stored, after which
 * FindClip can look up its cues.
 */
#include "Vestra/Sounds/MiddlewareSoundSetting.h"

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/CueSheet.h"
#include "Engine/Core/Container.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/Strings.h"
#include "Engine/Scene/Paths.h"
#include "Vestra/ResourceData/ArchiveFileSystem.h"

namespace Vestra::Sounds::MiddlewareSoundSetting
{
namespace
{

constexpr char ConfigSuffix[] = ".acf";
constexpr char CueSheetSuffix[] = ".acb";
constexpr char WaveBankSuffix[] = ".awb";

struct Registry
{
    bool initialized = false;
    std::string folder;
    std::string configFileName;
    std::map<std::string, CueSheet> sheets;
};

void RegisterConfiguration(const Registry& registry)
{
    std::string fileName = registry.configFileName;
    // The test ignores case: "Mixer" becomes "Mixer.acf", while "Mixer.ACF" stays as it is.
    if (!Strings::Contains(Strings::ToLower(fileName), ConfigSuffix))
        fileName += ConfigSuffix;

    // A missing file is read as empty text, which is not valid JSON, so it ends in the same
    // warning as a damaged one and the gain stays unchanged.
    const auto config = ParseJson(Files::Read(GetStreamingAssetsPath(registry.folder) / fileName).value_or(""));
    const Json* gain = config && config->is_object() ? config->get_object().if_contains("master_gain") : nullptr;
    if (gain && gain->is_number())
        Service<AudioOutput>().SetMasterGain(gain->to_number<float>());
    else
        Log::Warning("The sound configuration {} is missing or damaged", fileName);
}

SharedBytes ReadFile(const std::string& path, const ResourceData::ArchiveFileSystem* archives)
{
    if (!archives)
        return SharedBytes::Map(GetStreamingAssetsPath(Service<Registry>().folder) / path);
    auto bytes = archives->Read(path);
    // A file the archives lack gives empty bytes, which AddCueSheet takes as not found.
    return bytes ? SharedBytes(std::move(*bytes)) : SharedBytes();
}

}

bool Initialize(std::string folder, std::string configFileName)
{
    Registry& registry = Service<Registry>();
    registry.folder = std::move(folder);
    registry.configFileName = std::move(configFileName);
    // The configuration is applied on the first call only. A later call still changes the folder
    // from which further built-in sheets are read.
    if (!std::exchange(registry.initialized, true))
        RegisterConfiguration(registry);
    return true;
}

bool InitializeIfNecessary()
{
    const Registry& registry = Service<Registry>();
    if (!registry.initialized && !registry.folder.empty() && !registry.configFileName.empty())
        Initialize(registry.folder, registry.configFileName);
    return registry.initialized;
}

bool Initialized()
{
    return Service<Registry>().initialized;
}

AddCueSheetStatus AddCueSheet(const std::string& name, const ResourceData::ArchiveFileSystem* archives)
{
    if (!InitializeIfNecessary())
        return AddCueSheetStatus::NotInitialized;
    auto& sheets = Service<Registry>().sheets;
    // The sheet already there wins. To replace it, remove it first, as RestoreBuiltInCueSheets
    // does.
    if (sheets.contains(name))
        return AddCueSheetStatus::AlreadyRegistered;

    // A sheet is a pair of files: "Theme" needs both "Theme.acb" and "Theme.awb".
    const SharedBytes index = ReadFile(name + CueSheetSuffix, archives);
    const SharedBytes bank = ReadFile(name + WaveBankSuffix, archives);
    if (!index || !bank)
        return AddCueSheetStatus::CueSheetFileNotFound;
    auto sheet = CueSheet::Parse(index.View(), bank);
    if (!sheet)
    {
        Log::Error("The cue sheet {} is damaged", name);
        return AddCueSheetStatus::CueSheetFileNotFound;
    }
    // A built-in sheet is stored under its bare file name, so "music/Theme" is found as "Theme".
    // An archive sheet keeps its full name.
    sheets[archives ? name : std::filesystem::path(name).stem().string()] = std::move(*sheet);
    return AddCueSheetStatus::Success;
}

void RemoveCueSheet(const std::string& name)
{
    Service<Registry>().sheets.erase(name);
}

void RemoveAllCueSheet(const std::vector<std::string>& excludings)
{
    std::erase_if(Service<Registry>().sheets, [&](const auto& entry) {
        // With "Title" excluded, "BUILDIN_SE" and "Title" stay and "Battle" goes.
        return !entry.first.starts_with("BUILDIN_") && std::ranges::find(excludings, entry.first) == excludings.end();
    });
}

bool Exists(const MiddlewareCueInfo& cueInfo)
{
    return FindClip(cueInfo) != nullptr;
}

const AudioClip* FindClip(const MiddlewareCueInfo& cueInfo)
{
    const auto& sheets = Service<Registry>().sheets;
    const auto sheet = sheets.find(cueInfo.cueSheet);
    // Null for an unknown sheet as well as for an unknown cue in a known sheet.
    return sheet == sheets.end() ? nullptr : sheet->second.Find(cueInfo.cue);
}

std::filesystem::path GetStreamingAssetsPath(std::string_view folder)
{
    return Service<Paths>().resources / folder;
}

}

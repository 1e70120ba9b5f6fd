/*
 * Swaps the built-in cue sheets for those of a bound package, and converts between voice sheet
 * names and package codes.
 */
#include "App/Common/ResourceDataRequest/SoundPackages.h"

#include "Engine/Core/Container.h"
#include "Engine/Core/Stream.h"
#include "Engine/Data/Strings.h"
#include "Engine/Scene/Scenes.h"
#include "Vestra/Movie/MoviePath.h"
#include "Vestra/Sounds/MiddlewareManager.h"

namespace App::Common::ResourceDataRequest
{

namespace
{

/// A package that is damaged, or has been unloaded meanwhile, must not leave the game without the sheet.
void ReplaceCueSheet(const std::string& name, const Vestra::ResourceData::BinderPtr& binder)
{
    // Checked before anything is removed, so a missing file leaves the current sheet in place.
    if (!binder || !binder->Exists(name + ".acb"))
        return;
    auto& sound = Vestra::Sounds::MiddlewareManager::InstallBindings().Sound();
    // The old sheet goes first, because the new one is added under the same name.
    sound.RemoveCueSheet(name);
    if (sound.AddCueSheet(name, binder) != Vestra::Sounds::AddCueSheetStatus::Success)
        sound.AddCueSheet(name);
}

}

std::string PackageVoiceBase::CreatePackageName(std::string_view sheetName)
{
    std::string name = "Package";
    const auto pieces = Strings::Split(sheetName, "_");
    for (std::size_t i = 0; i < std::min<std::size_t>(2, pieces.size()); ++i)
    {
        // An empty piece is skipped but still counts as one of the two: "VOICE__3" gives
        // "PackageVoice".
        if (const std::string_view piece = pieces[i]; !piece.empty())
            name += Strings::ToUpper(piece.substr(0, 1)) + Strings::ToLower(piece.substr(1));
    }
    return name;
}

std::string PackageVoiceBase::GetSheetName() const
{
    constexpr std::string_view Prefix = "PackageVoice";
    const std::string code = Code();
    return code.starts_with(Prefix) ? "VOICE_" + Strings::ToUpper(code.substr(Prefix.size())) : "";
}

std::vector<std::string> PackageVoiceStory::GetCueSheetList() const
{
    const std::string name = GetSheetName();
    // Without a manifest the partitions are unknown, so the unnumbered sheet stands in.
    if (!GetManifest())
        return {name};
    std::vector<std::string> sheets;
    // Partition 1 has no suffix: valid partitions 1 and 3 give "VOICE_STORY" and "VOICE_STORY_3".
    for (const auto& partition : GetValidParitions())
        sheets.push_back(partition.number == 1 ? name : fmt::format("{}_{}", name, partition.number));
    return sheets;
}

void PackageSEBuildin::PostRequestCallback()
{
    ReplaceCueSheet("BUILDIN_SE", binder);
}

void PackageBGMBuildin::PostRequestCallback()
{
    // `First` ends the subscription after one scene unload; `binder` is read then, not now.
    Observe(Service<Scenes>().unloaded).First().Subscribe(this, [this] { ReplaceCueSheet("BUILDIN_BGM", binder); });
}

std::string PackageCommonData::GetMoviePath(const std::string& fileName)
{
    return Vestra::Movie::GetMoviePath(fileName);
}

}

/*
 * Loads the sound packages while the panel is shown, registers their cue sheets and plays cues put
 * together from the typed package and code. Setup holds input until the loading routine ends.
 * OnDisabled takes out all cue sheets and restores the built-in ones.
 */
#include "App/Debug/SoundTestController.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/UI/UI.h"
#include "Engine/UI/InputField.h"
#include "Vestra/ResourceData/ManifestManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"

namespace App::Debug
{

namespace
{

namespace Packages = Common::ResourceDataRequest;
using Vestra::Sounds::SoundChannelKind;

// VoiceMypage is in neither list, because Setup loads it by partition.
const std::vector<Package> StoryAndVoicePackages{Package::BGMStory,      Package::SEStory,    Package::VoiceAvatar,
                                                 Package::VoiceCommon,   Package::VoiceEvent, Package::VoiceGacha,
                                                 Package::VoiceMinigame, Package::VoiceStory};
// The voice packages with a single sheet name. VoiceStory is left out since it has a list of
// sheets, which Setup registers separately.
const std::vector<Package> VoicePackages{Package::VoiceAvatar, Package::VoiceCommon, Package::VoiceEvent,
                                         Package::VoiceGacha, Package::VoiceMinigame};

}

std::string SoundTestController::BgmCueName(std::string_view package, std::string_view code)
{
    // "BUILDIN" and "1001" give "BUILDIN_BGM/1001": the sheet, a slash, then the cue.
    return fmt::format("{}_BGM/{}", package, code);
}

std::string SoundTestController::SeCueName(std::string_view package, std::string_view code)
{
    return fmt::format("{}_SE/{}", package, code);
}

std::string SoundTestController::VoiceCueName(std::string_view package, std::string_view code)
{
    // Voices carry the kind in front instead of behind: "STORY" and "1_story_187" give
    // "VOICE_STORY/1_story_187".
    return fmt::format("VOICE_{}/{}", package, code);
}

void SoundTestController::OnEnabled()
{
    // The fields go back to these examples at each showing, and what was typed before is lost.
    bgmPackageField->SetText("BUILDIN");
    bgmCodeField->SetText("1001");
    sePackageField->SetText("STORY");
    seCodeField->SetText("2001");
    voicePackageField->SetText("STORY");
    voiceCodeField->SetText("1_story_187");
    StartRoutine(Setup());
}

Routine SoundTestController::Setup()
{
    commonUIManager->InputNG();
    // Tied to the scope of the routine, so input also comes back if the routine is destroyed while
    // it waits for a package.
    const ScopeExit release([this] { commonUIManager->InputOK(); });
    co_await packageDataManager->LoadPackageCoroutine(StoryAndVoicePackages);
    // If the package is not found its sheets are skipped and the rest of the setup goes on.
    if (const auto voices = packageDataManager->FindPackage<Packages::PackageVoiceStory>())
        for (const std::string& sheet : voices->GetCueSheetList())
            Register(sheet, Package::VoiceStory);
    Register("STORY_SE", Package::SEStory);
    Register("STORY_BGM", Package::BGMStory);
    for (const Package kind : VoicePackages)
        if (const auto voice = packageDataManager->FindPackage(kind).As<Packages::PackageVoiceBase>())
            Register(voice->GetSheetName(), kind);

    // Loaded in two steps: the package as a whole, then the partitions that its manifest lists as
    // valid. Without a manifest the partition list stays empty and no sheet is registered for it.
    co_await packageDataManager->LoadPackageCoroutine({Package::VoiceMypage});
    std::vector<int> partitions;
    if (const auto manifest = manifestManager->GetManifest(Packages::PackageCode(Package::VoiceMypage)))
        for (const auto& partition : manifest->GetValidParitions())
            partitions.push_back(partition.number);
    co_await packageDataManager->LoadPackageCoroutine(Package::VoiceMypage, partitions);
    for (const int number : partitions)
        Register(fmt::format("VOICE_MYPAGE_{}", number), Package::VoiceMypage);
    // VoiceMypage is not among the packages unloaded here.
    packageDataManager->UnloadPackage(StoryAndVoicePackages, /*isQueue=*/true);
}

void SoundTestController::Register(const std::string& sheet, Package kind)
{
    // A sheet needs its package's binder. If either is absent it is passed over without a message,
    // and the other sheets are still registered.
    if (const auto package = packageDataManager->FindPackage(kind); package && package->binder)
        middlewareManager->Sound().AddCueSheet(sheet, package->binder);
}

void SoundTestController::OnDisabled()
{
    // The built-in sheets come back at once: the rest of the app plays them.
    if (!middlewareManager)
        return;
    // The removal also takes the built-in sheets, so the restoring call must come second.
    middlewareManager->Sound().RemoveAllCueSheet();
    middlewareManager->Sound().RestoreBuiltInCueSheets();
}

void SoundTestController::OnClickPlayBgm()
{
    const std::string cue = BgmCueName(bgmPackageField->GetText(), bgmCodeField->GetText());
    Log::Info("Sound test: {}", cue);
    // Music loops until OnClickStopBgm; effects and voices are played without asking for a loop.
    middlewareManager->Sound().Play(SoundChannelKind::Bgm, cue, /*doLoop=*/true);
}

void SoundTestController::OnClickPlaySe()
{
    const std::string cue = SeCueName(sePackageField->GetText(), seCodeField->GetText());
    Log::Info("Sound test: {}", cue);
    middlewareManager->Sound().Play(SoundChannelKind::Se, cue);
}

void SoundTestController::OnClickPlayVoice()
{
    const std::string cue = VoiceCueName(voicePackageField->GetText(), voiceCodeField->GetText());
    Log::Info("Sound test: {}", cue);
    middlewareManager->Sound().Play(SoundChannelKind::Voice, cue);
}

void SoundTestController::OnClickStopBgm()
{
    middlewareManager->Sound().Stop(SoundChannelKind::Bgm);
}

void SoundTestController::OnClickStopVoice()
{
    // Stops the voice channel only, so music goes on playing.
    middlewareManager->Sound().Stop(SoundChannelKind::Voice);
}

}

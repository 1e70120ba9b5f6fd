/*
 * Plays the music, effects and voices that actions ask for, on one sound channel per kind. Music
 * and effects are named directly under a built-in sheet. A voice that is not yet available goes
 * through LoadAndPlayVoice, which fetches its package, registers the cue sheet and then plays. The
 * handle in VoiceLoad is shared by all voice actions, so that a newer load replaces the one
 * before.
 */
#include "App/Common/Actions/Actions.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "Vestra/ResourceData/PackageDataRequest.h"
#include "Vestra/Sounds/MiddlewareCueInfo.h"
#include "Vestra/Sounds/MiddlewareManager.h"

namespace App::Common::Actions
{

using namespace Vestra::Sounds;

namespace
{

struct VoiceLoad
{
    RoutineHandle routine;
};

MiddlewareSoundSubSystem& Sound()
{
    return MiddlewareManager::Instance().Sound();
}

// An unknown or empty name falls back to VoiceCommon. The keys are views of string literals, which
// live as long as the program, so the static map may hold them.
Package VoicePackageNamed(std::string_view name)
{
    static const std::map<std::string_view, Package> packages{
        {"PackageVoiceAvatar", Package::VoiceAvatar}, {"PackageVoiceCommon", Package::VoiceCommon},
        {"PackageVoiceCommu", Package::VoiceCommu},   {"PackageVoiceEvent", Package::VoiceEvent},
        {"PackageVoiceGacha", Package::VoiceGacha},   {"PackageVoiceMinigame", Package::VoiceMinigame},
        {"PackageVoiceMypage", Package::VoiceMypage}, {"PackageVoiceStory", Package::VoiceStory},
    };
    return packages.contains(name) ? packages.at(name) : Package::VoiceCommon;
}

void PlayVoice(const std::string& soundName)
{
    Sound().Stop(SoundChannelKind::Voice);
    Sound().Play(SoundChannelKind::Voice, soundName);
}

// The strings are copies, because the routine outlives the action that started it.
Routine LoadAndPlayVoice(Package kind, std::string sheet, std::string soundName)
{
    auto& packages = Resolve<PackageDataManager>();
    Sound().Stop(SoundChannelKind::Voice);
    co_await packages.LoadPackageCoroutine({kind});
    packages.UnloadPackage({kind}, true);

    // Voices are stopped again because one may have started during the load. The old sheet is
    // removed before the new one is added, so that the name refers to the binder just loaded.
    Resolve<SystemSoundManager>().StopVoice();
    Sound().RemoveCueSheet(sheet);
    if (const auto package = packages.FindPackage(kind))
        Sound().AddCueSheet(sheet, package->binder);
    PlayVoice(soundName);
}

}

// Only a loop value of 1 repeats the sound; any other value plays it once.
void BgmAction(const ActionCall& call)
{
    Sound().Play(SoundChannelKind::Bgm, "BUILDIN_BGM/" + call.Params().code, call.Params().loop == 1);
}

void SeAction(const ActionCall& call)
{
    Sound().Play(SoundChannelKind::Se, "BUILDIN_SE/" + call.Params().code, call.Params().loop == 1);
}

void VoiceAction(const ActionCall& call)
{
    const auto& params = call.Params();
    if (params.sheet.empty() || params.code.empty())
        return;
    const std::string soundName = MiddlewareCueInfo::CreateCueInfoName(params.sheet, params.code);
    if (Sound().IsSoundAvailable(soundName))
        return PlayVoice(soundName);
    // No voice package has these sheets: replacing one would silence it for the rest of the run.
    if (std::ranges::count(MiddlewareSoundSubSystem::BuildInCueSheetNames, params.sheet) > 0)
        return;

    // A reference, so that the new routine is stored back in the service. Stopping the previous
    // load keeps its voice from cutting in on this one later.
    RoutineHandle& load = Service<VoiceLoad>().routine;
    load.Stop();
    load = call.caller->StartRoutine(LoadAndPlayVoice(VoicePackageNamed(params.name), params.sheet, soundName));
}

}

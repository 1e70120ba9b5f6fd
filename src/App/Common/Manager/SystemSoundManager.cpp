/*
 * Turns sound codes into cue names and plays them on the music, effect and voice channels of the
 * middleware. Music and effects take their names from a built-in sheet plus the code, while voices
 * play under the name the caller passes. The manager remembers the code of the last music for
 * RestoreBgm and holds a single voice-completion subscription, which each new voice replaces.
 */
#include "App/Common/Manager/SystemSoundManager.h"

#include "Vestra/Sounds/MiddlewareCueInfo.h"
#include "Vestra/Sounds/MiddlewareManager.h"

namespace App::Common::Manager
{
namespace
{

using Vestra::Sounds::MiddlewareCueInfo;
using Vestra::Sounds::SoundChannelKind;

constexpr std::string_view BgmSheet = "BUILDIN_BGM";
constexpr std::string_view SeSheet = "BUILDIN_SE";
constexpr std::string_view VoiceSheet = "BUILDIN_VOICE";

constexpr std::string_view PositiveClick = "2501";
constexpr std::string_view NegativeClick = "2502";

}

// Binds one shared object under both interfaces and its own type, so the three resolve to the same
// state. Later calls return that object.
SystemSoundManager& SystemSoundManager::InstallBindings()
{
    if (auto* installed = TryResolve<SystemSoundManager>())
        return *installed;
    const auto manager = std::make_shared<SystemSoundManager>();
    Container::Current().Bind<ISoundManager>(manager);
    Container::Current().Bind<IVoicePlayer>(manager);
    return Container::Current().Bind<SystemSoundManager>(manager);
}

void SystemSoundManager::PlayBgm(std::string soundCode, bool restart)
{
    auto& sound = middlewareManager->Sound();
    const std::string name = MiddlewareCueInfo::CreateCueInfoName(BgmSheet, soundCode);
    if (sound.IsPlaying(SoundChannelKind::Bgm, name))
    {
        if (!restart)
            return;
        // The channel would leave the running music alone.
        sound.Stop(SoundChannelKind::Bgm, true);
    }
    sound.Play(SoundChannelKind::Bgm, name, true);
    // The parameter is a copy, so RestoreBgm can pass this very field. It is moved from only after
    // the cue name has been built.
    lastPlayBgmSoundCd = std::move(soundCode);
}

// The last code is kept, so RestoreBgm can start the same music again.
void SystemSoundManager::StopBgm(bool stopImmidiately)
{
    middlewareManager->Sound().StopLoop(SoundChannelKind::Bgm, stopImmidiately);
}

void SystemSoundManager::PlaySe(std::string_view soundCode, bool isLoop,
                                std::optional<Vestra::Sounds::SoundFadeSetting> fadeSetting)
{
    const std::string name = MiddlewareCueInfo::CreateCueInfoName(SeSheet, soundCode);
    middlewareManager->Sound().Play(SoundChannelKind::Se, name, isLoop, fadeSetting);
}

void SystemSoundManager::StopSe(std::string_view soundCode, bool stopImidiately)
{
    const std::string name = MiddlewareCueInfo::CreateCueInfoName(SeSheet, soundCode);
    middlewareManager->Sound().Stop(SoundChannelKind::Se, name, stopImidiately);
}

void SystemSoundManager::PlayButtonSE(bool isPositive)
{
    PlaySe(isPositive ? PositiveClick : NegativeClick);
}

void SystemSoundManager::PlayVoice(const Api::VoiceMst::Voice& voice, VoiceCallback onPlayEnd)
{
    PlayVoice(voice.voice_cd, voice.SoundName(), std::move(onPlayEnd));
}

void SystemSoundManager::PlayVoice(std::string voiceCd, std::string_view soundName, VoiceCallback onPlayEnd)
{
    // Must come before the new subscription, because StopVoice disposes whatever voicePlayComplete
    // holds.
    StopVoice();
    auto& sound = middlewareManager->Sound();
    // Subscribed before Play so that an early end is not missed. The ended cue is compared with
    // voiceCd, not with soundName.
    voicePlayComplete = sound.completionDelegate.Add([voiceCd, onPlayEnd](const std::string& cue) {
        if (cue == voiceCd)
            Invoke(onPlayEnd, cue);
    });
    sound.Play(SoundChannelKind::Voice, soundName);
}

void SystemSoundManager::StopVoice(std::string_view soundCode, bool stopImidiately)
{
    // Disposed before the channel is stopped, so a completion raised by the stop itself cannot
    // reach the old callback.
    voicePlayComplete.Dispose();
    auto& sound = middlewareManager->Sound();
    if (soundCode.empty())
        sound.Stop(SoundChannelKind::Voice, stopImidiately);
    else
        sound.Stop(SoundChannelKind::Voice, MiddlewareCueInfo::CreateCueInfoName(VoiceSheet, soundCode),
                   stopImidiately);
}

bool SystemSoundManager::IsPlaying(SoundChannelKind channelKind) const
{
    return middlewareManager->Sound().IsPlaying(channelKind);
}

void SystemSoundManager::RemoveAllCueSheet()
{
    // Does nothing when the middleware or its sound object is missing, unlike the other methods,
    // which need both.
    if (middlewareManager && middlewareManager->SoundSafe())
        middlewareManager->SoundSafe()->RemoveAllCueSheet();
}

}

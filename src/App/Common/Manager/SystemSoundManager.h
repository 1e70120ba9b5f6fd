#pragma once

#include "App/Common/Api/Response/Voice.h"
#include "Engine/Core/Container.h"
#include "Engine/Core/Event.h"
#include "Vestra/Sounds/ISoundManager.h"
#include "Vestra/Sounds/IVoicePlayer.h"
#include "Vestra/Sounds/SoundTypes.h"

#include <optional>

namespace Vestra::Sounds
{
class MiddlewareManager;
}

namespace App::Common::Manager
{

/// The music, effects, button clicks and voices of the screens, by their codes in the built-in cue sheets.
class SystemSoundManager : public Vestra::Sounds::ISoundManager, public Vestra::Sounds::IVoicePlayer
{
public:
    /// Takes the code of the voice that ended.
    using VoiceCallback = std::function<void(const std::string&)>;

    static SystemSoundManager& InstallBindings();
    static SystemSoundManager& Instance() { return InstallBindings(); }
    static ISoundManager& InstanceBase() { return InstallBindings(); }

    void PlayBgm(std::string soundCode, bool restart = false);
    /// Plays the music that was last started.
    void RestoreBgm(bool restart = false) { PlayBgm(lastPlayBgmSoundCd, restart); }
    void StopBgm(bool stopImmidiately = false);
    const std::string& LastPlayBgmSoundCd() const { return lastPlayBgmSoundCd; }

    void PlaySe(std::string_view soundCode, bool isLoop = false,
                std::optional<Vestra::Sounds::SoundFadeSetting> fadeSetting = {});
    void StopSe(std::string_view soundCode, bool stopImidiately = false);
    void PlayButtonSE(bool isPositive) override;

    /// Stops the last voice, whose callback is then never called. Make the callback with `Bind` or `Guard`.
    void PlayVoice(const Api::VoiceMst::Voice& voice, VoiceCallback onPlayEnd = {});
    void PlayVoice(std::string voiceCd, std::string_view soundName, VoiceCallback onPlayEnd = {});
    void PlaySheetVoice(std::string_view cueSheet, std::string_view voiceName) override
    {
        PlayVoice(std::string(cueSheet), voiceName);
    }
    /// Without a code, every voice.
    void StopVoice(std::string_view soundCode = {}, bool stopImidiately = false);

    bool IsPlaying(Vestra::Sounds::SoundChannelKind channelKind) const;
    /// For a screen that added voice sheets, as it closes.
    void RemoveAllCueSheet();

private:
    Inject<Vestra::Sounds::MiddlewareManager> middlewareManager;
    Subscription voicePlayComplete;
    std::string lastPlayBgmSoundCd;
};

}

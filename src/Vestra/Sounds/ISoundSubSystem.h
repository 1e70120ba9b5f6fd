#pragma once

#include "Vestra/Sounds/SoundVolumeBase.h"

#include <optional>
#include <string_view>

namespace Vestra::Sounds
{

/// Plays cues, which are named "sheet/cue". Cues are told apart by their cue part alone.
class ISoundSubSystem
{
public:
    virtual ~ISoundSubSystem() = default;

    virtual SoundVolumeBase& Volume() = 0;

    /// `volume` multiplies the player's volume for the kind. Music that already plays goes on undisturbed.
    virtual void Play(SoundChannelKind channelKind, std::string_view sourceName, bool doLoop = false,
                      std::optional<SoundFadeSetting> fadeSetting = {}, float volume = 1) = 0;
    virtual void Stop(SoundChannelKind channelKind, bool stopImmidiately = false) = 0;
    virtual void Stop(SoundChannelKind channelKind, std::string_view sourceName, bool stopImmidiately) = 0;
    virtual void StopLoop(SoundChannelKind channelKind, bool stopImidiately) = 0;
    virtual void Pause(SoundChannelKind channelKind, bool sw) = 0;
    virtual void Mute(bool setMute) = 0;

    virtual bool IsPlaying(SoundChannelKind channelKind) const = 0;
    virtual bool IsPlaying(SoundChannelKind channelKind, std::string_view soundName) const = 0;
    virtual bool IsSoundAvailable(std::string_view soundName) const = 0;
    /// Seconds into the first playing cue of the kind, or 0.
    virtual float GetElapsedTime(SoundChannelKind channelKind) const = 0;

    /// A name would otherwise be taken for the flag.
    void Stop(SoundChannelKind channelKind, const char* sourceName) = delete;
};

}

/*
 * Keeps the working copy of the player's volumes and passes each change to the sound subsystem. A
 * volume setter updates the copy, then its channel, then the store. Muting changes what the
 * channels receive and leaves the three volumes as they are.
 */
#include "Vestra/Sounds/MiddlewareSoundVolume.h"

#include "Vestra/Sounds/MiddlewareSoundSubSystem.h"

namespace Vestra::Sounds
{

// Starts from a copy of the stored values; no channel is touched until a setter runs.
MiddlewareSoundVolume::MiddlewareSoundVolume(MiddlewareSoundSubSystem& soundSubSystem)
    : soundSubSystem(soundSubSystem), values(SoundVolumeSetting::Instance().Values())
{
}

void MiddlewareSoundVolume::SetBgm(float value)
{
    values.bgm = value;
    UpdateChannels(SoundChannelKind::Bgm);
    ApplyChanges();
}

void MiddlewareSoundVolume::SetSe(float value)
{
    values.se = value;
    UpdateChannels(SoundChannelKind::Se);
    ApplyChanges();
}

void MiddlewareSoundVolume::SetVoice(float value)
{
    values.voice = value;
    UpdateChannels(SoundChannelKind::Voice);
    ApplyChanges();
}

void MiddlewareSoundVolume::SetIsMute(bool value)
{
    values.isMute = value;
    for (const auto kind : {SoundChannelKind::Bgm, SoundChannelKind::Se, SoundChannelKind::Voice})
        UpdateChannels(kind);
}

float MiddlewareSoundVolume::GetVolume(SoundChannelKind kind) const
{
    switch (kind)
    {
    case SoundChannelKind::Bgm: return values.bgm;
    case SoundChannelKind::Voice: return values.voice;
    case SoundChannelKind::Se: return values.se;
    }
    return 0;
}

void MiddlewareSoundVolume::UpdateChannels(SoundChannelKind kind)
{
    // With bgm at 0.7, muting sends 0 and unmuting sends 0.7 again, because the volume itself is
    // kept.
    soundSubSystem.SetVolume(kind, values.isMute ? 0 : GetVolume(kind));
}

}

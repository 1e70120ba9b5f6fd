#pragma once

#include "Vestra/Sounds/SoundVolumeBase.h"
#include "Vestra/Sounds/SoundVolumeSetting.h"

namespace Vestra::Sounds
{

class MiddlewareSoundSubSystem;

/// A new volume reaches the channels and the store at once; the mute flag is stored with the next `ApplyChanges`.
class MiddlewareSoundVolume : public SoundVolumeBase
{
public:
    explicit MiddlewareSoundVolume(MiddlewareSoundSubSystem& soundSubSystem);

    float Bgm() const override { return values.bgm; }
    void SetBgm(float value) override;
    float Se() const override { return values.se; }
    void SetSe(float value) override;
    float Voice() const override { return values.voice; }
    void SetVoice(float value) override;
    bool IsMute() const override { return values.isMute; }
    void SetIsMute(bool value) override;
    float GetVolume(SoundChannelKind kind) const override;

private:
    void UpdateChannels(SoundChannelKind kind);

    MiddlewareSoundSubSystem& soundSubSystem;
    SoundVolumes values;
};

}

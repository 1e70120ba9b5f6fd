#pragma once

#include "Vestra/Sounds/SoundTypes.h"

namespace Vestra::Sounds
{

/// The player's volumes, from 0 to 1.
class SoundVolumeBase
{
public:
    virtual ~SoundVolumeBase() = default;

    virtual float Bgm() const = 0;
    virtual void SetBgm(float value) = 0;
    virtual float Se() const = 0;
    virtual void SetSe(float value) = 0;
    virtual float Voice() const = 0;
    virtual void SetVoice(float value) = 0;
    virtual bool IsMute() const = 0;
    virtual void SetIsMute(bool value) = 0;
    /// Muted or not.
    virtual float GetVolume(SoundChannelKind kind) const = 0;

    /// Stores the values.
    void ApplyChanges();
    /// Goes back to the stored values.
    void Revert();
    /// Goes back to the defaults, and stores them.
    void Reset();
    bool IsModified() const;
};

}

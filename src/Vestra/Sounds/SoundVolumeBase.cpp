#include "Vestra/Sounds/SoundVolumeBase.h"

#include "Vestra/Sounds/SoundVolumeSetting.h"

#include <cmath>
#include <limits>

namespace Vestra::Sounds
{

void SoundVolumeBase::ApplyChanges()
{
    SoundVolumeSetting::Instance().Store({Bgm(), Se(), Voice(), IsMute()});
}

void SoundVolumeBase::Revert()
{
    // A volume setter may store all four values: work from a copy, and let the last of them find the flag in place.
    const SoundVolumes stored = SoundVolumeSetting::Instance().Values();
    SetIsMute(stored.isMute);
    SetBgm(stored.bgm);
    SetSe(stored.se);
    SetVoice(stored.voice);
}

void SoundVolumeBase::Reset()
{
    SoundVolumeSetting::Instance().Default();
    Revert();
}

bool SoundVolumeBase::IsModified() const
{
    const auto differ = [](float a, float b) { return std::abs(a - b) > std::numeric_limits<float>::denorm_min(); };
    const SoundVolumes& stored = SoundVolumeSetting::Instance().Values();
    return IsMute() != stored.isMute || differ(Bgm(), stored.bgm) || differ(Se(), stored.se) ||
           differ(Voice(), stored.voice);
}

}

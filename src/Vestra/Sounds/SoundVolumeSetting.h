#pragma once

#include "Engine/Core/Namespaces.h"

#include <string_view>

namespace Vestra::Sounds
{

/// Volumes run from 0 to 1.
struct SoundVolumes
{
    float bgm = 0.5f;
    float se = 0.5f;
    float voice = 0.5f;
    bool isMute = false;
};

/// The volumes as they are kept in the preferences, read once.
class SoundVolumeSetting
{
public:
    static constexpr std::string_view BgmVolumeKeyName = "BgmVolume";
    static constexpr std::string_view SeVolumeKeyName = "SeVolume";
    static constexpr std::string_view VoiceVolumeKeyName = "VoiceVolume";
    static constexpr std::string_view MuteSoundKeyName = "IsMute";

    static SoundVolumeSetting& Instance();

    SoundVolumeSetting();

    const SoundVolumes& Values() const { return values; }
    /// Writes all four keys and saves.
    void Store(SoundVolumes next);
    void Default() { Store({}); }

private:
    SoundVolumes values;
};

}

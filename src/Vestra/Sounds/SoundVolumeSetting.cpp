/*
 * Loads the volumes from the preferences on construction and afterwards answers from memory. Store
 * replaces the copy in memory and writes it through, so the two change together.
 */
#include "Vestra/Sounds/SoundVolumeSetting.h"

#include "Engine/Core/Container.h"
#include "Engine/Data/Preferences.h"

namespace Vestra::Sounds
{

SoundVolumeSetting& SoundVolumeSetting::Instance()
{
    return Service<SoundVolumeSetting>();
}

SoundVolumeSetting::SoundVolumeSetting()
{
    const Preferences& preferences = Resolve<Preferences>();
    // The initial 0.5 is handed in as the fallback for a key that has no value yet.
    values.bgm = preferences.GetFloat(BgmVolumeKeyName, values.bgm);
    values.se = preferences.GetFloat(SeVolumeKeyName, values.se);
    values.voice = preferences.GetFloat(VoiceVolumeKeyName, values.voice);
    values.isMute = preferences.GetInt(MuteSoundKeyName) != 0;
}

void SoundVolumeSetting::Store(SoundVolumes next)
{
    values = next;
    Preferences& preferences = Resolve<Preferences>();
    preferences.SetFloat(BgmVolumeKeyName, values.bgm);
    preferences.SetFloat(SeVolumeKeyName, values.se);
    preferences.SetFloat(VoiceVolumeKeyName, values.voice);
    preferences.SetInt(MuteSoundKeyName, values.isMute);
    preferences.Save();
}

}

/*
 * Carries the music, effect and voice volumes between sliders and the sound system. Fill scales
 * the stored volumes to the sliders, and the handlers turn a slider's position back into a
 * fraction, set it and apply it at once. The dialog and the separate page share these functions
 * and keep no volume of their own.
 */
#include "App/ConfigHelp/SettingSound.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/Common/Voice/HardCodeVoice.h"
#include "Engine/UI/Slider.h"
#include "Vestra/Sounds/MiddlewareManager.h"

namespace App::ConfigHelp
{

using Vestra::Sounds::SoundChannelKind;

namespace
{

constexpr std::string_view SampleSe = "2501";

Vestra::Sounds::SoundVolumeBase& Volume()
{
    return Vestra::Sounds::MiddlewareManager::Instance().Sound().Volume();
}

float Fraction(const Slider& slider)
{
    // A slider at 3 of 10 gives 0.3; a maximum of 0 gives 0 instead of a division by zero.
    return slider.MaxValue() > 0 ? slider.Value() / slider.MaxValue() : 0;
}

void Set(Slider& slider, float volume, bool notify)
{
    // The reverse of Fraction: a volume of 0.5 with a maximum of 10 gives 5.
    const float value = volume * slider.MaxValue();
    if (notify)
        slider.SetValue(value);
    else
        slider.SetValueWithoutNotify(value);
}

}

void SoundSliders::Fill(Slider& bgm, Slider& se, Slider& voice, bool notify)
{
    Set(bgm, Volume().Bgm(), notify);
    Set(se, Volume().Se(), notify);
    Set(voice, Volume().Voice(), notify);
}

void SoundSliders::OnBgm(const Slider& slider)
{
    Volume().SetBgm(Fraction(slider));
    Volume().ApplyChanges();
}

void SoundSliders::OnSe(const Slider& slider, bool playSample)
{
    Volume().SetSe(Fraction(slider));
    // Applied before the sample starts, so that the sample is heard at the new volume.
    Volume().ApplyChanges();
    if (playSample)
        SystemSoundManager::Instance().PlaySe(SampleSe);
}

void SoundSliders::OnVoice(const Slider& slider, bool playSample)
{
    Volume().SetVoice(Fraction(slider));
    Volume().ApplyChanges();
    if (!playSample)
        return;
    const auto status = Resolve<ApiRequestManager>().GetUserClassData<Api::UserStatus>();
    const auto voice = HardCodeVoice::FindVoice(HardCodeVoiceKind::Title_Call, status ? status->chara_cd : "");
    if (!voice)
        return; // Without a fixed voice for the partner there is no sample.
    auto& sound = Vestra::Sounds::MiddlewareManager::Instance().Sound();
    // Stops the sample of an earlier move first, so that quick moves do not pile up voices.
    sound.Stop(SoundChannelKind::Voice, voice->SoundName(), true);
    sound.Play(SoundChannelKind::Voice, voice->SoundName());
}

void SettingSoundModalContentItem::OnCreated()
{
    // Filled without notify, since a raised change would play the samples as the dialog opens.
    if (bgmSlider)
        SoundSliders::Fill(*bgmSlider, *seSlider, *voiceSlider, false);
}

void SettingSoundModalController::SetupBegin()
{
    frame->SetupBegin(ButtonLayout::None, language->LocalizeText("CONFIG_HELP_MENU_TITLE_SETTING_SOUND"),
                      {.showCloseButton = true});
}

void SettingSoundModalController::SetupViewContent()
{
    frame->SetupViewContent(ModalSize::Middle, content);
}

void SettingSoundModalController::Show()
{
    frame->Show({.isFit = true});
}

void SettingSoundModalController::Close(Action closeEndAction)
{
    frame->Close(std::move(closeEndAction));
}

void SettingSoundController::OnStart()
{
    // A change raised here stays silent, because this page's handlers ask for no sample.
    SoundSliders::Fill(*_bgmSlider, *_seSlider, *_voiceSlider, true);
}

}

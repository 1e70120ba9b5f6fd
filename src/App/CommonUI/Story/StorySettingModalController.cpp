/*
 * Carries the story's settings between the dialog's sliders and the running story. `Init` must
 * come first: it stores the context and the callbacks and shows the current values, and afterwards
 * each slider handler writes its value straight back. The context belongs to the story and may
 * expire while the dialog is open, so the handlers check it before use and `OnFrame` closes the
 * dialog once it is gone.
 */
#include "App/CommonUI/Story/StorySettingModalController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/Voice/HardCodeVoice.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/UI/Slider.h"
#include "Vestra/CommonUI/ICommonModalController.h"
#include "Vestra/Sounds/ISoundSubSystem.h"
#include "Vestra/Story/Driver/Contexts/NovelContext.h"
#include "Vestra/User/UserConfig.h"

namespace App::CommonUI::Story
{

using Vestra::Sounds::SoundChannelKind;

void StorySettingModalController::Init(Ref<Vestra::Story::Driver::NovelContext> novelContext, Action returnCallback,
                                       Action textLogCallback)
{
    // Has to be first, since everything below reads the context.
    context = std::move(novelContext);
    returnButtonCallback = std::move(returnCallback);
    textLogButtonCallback = std::move(textLogCallback);

    const auto& volume = context->soundSystem->Volume();
    // Volumes are fractions and the slider has its own range: 0.7 with a maximum of 10 puts the
    // handle at 7. Notifying here would run the change handlers, which play the sample sounds.
    bgmVolume->SetValueWithoutNotify(volume.Bgm() * bgmVolume->MaxValue());
    seVolume->SetValueWithoutNotify(volume.Se() * seVolume->MaxValue());
    voiceVolume->SetValueWithoutNotify(volume.Voice() * voiceVolume->MaxValue());
    // Unlike the volumes this may notify, and `OnChangeTextSpeed` then writes the slider's value
    // back to the context and the user's settings. It makes no sound.
    textSpeed->SetValue(static_cast<float>(context->speed));
    // The enum's number is used as an index, so the toggle's objects must keep the enum's order.
    skipButtonToggle->SetIndex(static_cast<int>(context->skipButtonType));
    ChooseSampleVoice();
}

void StorySettingModalController::OnFrame()
{
    if (IsStoryGone())
        commonModalController->Close();
}

void StorySettingModalController::ChooseSampleVoice()
{
    const auto status = apiRequestManager ? apiRequestManager->GetUserClassData<Api::UserStatus>() : std::nullopt;
    // A missing status and the common character's code both count as having no partner, and the
    // default code is used instead.
    const bool hasPartner = status && status->chara_cd != Api::CharaMst::CommonCharaCd;
    const std::string charaCd = hasPartner ? status->chara_cd : defaultVoiceCharaCd;
    // When there is no such voice, `voice` is left as it was, which is empty at first. The voice
    // slider then works without a sample.
    if (const auto sample = HardCodeVoice::FindVoice(HardCodeVoiceKind::Title_Call, charaCd))
        voice = *sample;
}

void StorySettingModalController::OnClickReturnButton() const
{
    // The callback is handed to `Close` and not called here, so leaving the story is tied to the
    // closing of the dialog.
    commonModalController->Close(returnButtonCallback);
}

void StorySettingModalController::OnClickTextLogButton() const
{
    commonModalController->Close(textLogButtonCallback);
}

void StorySettingModalController::OnClickCloseButton() const
{
    commonModalController->Close();
}

void StorySettingModalController::OnChangeBgmVolume() const
{
    if (IsStoryGone())
        return;
    context->soundSystem->Volume().SetBgm(bgmVolume->NormalizedValue());
}

void StorySettingModalController::OnChangeSeVolume() const
{
    if (IsStoryGone())
        return;
    constexpr std::string_view SampleSe = "2501";
    // Set before the sample is played, so that the player hears the new volume.
    context->soundSystem->Volume().SetSe(seVolume->NormalizedValue());
    systemSoundManager->PlaySe(SampleSe);
}

void StorySettingModalController::OnVChangeVoiceVolume() const
{
    if (IsStoryGone())
        return;
    auto& sound = *context->soundSystem;
    sound.Volume().SetVoice(voiceVolume->NormalizedValue());
    if (!voice)
        return;
    // Stops the last sample first. Otherwise dragging over several steps would start the same line
    // again on top of itself.
    sound.Stop(SoundChannelKind::Voice, voice->SoundName(), true);
    sound.Play(SoundChannelKind::Voice, voice->SoundName());
}

void StorySettingModalController::OnChangeTextSpeed() const
{
    if (IsStoryGone())
        return;
    context->SetTextSpeed(static_cast<int>(textSpeed->Value()));
    // Saves the speed as the context now holds it, not the raw slider value.
    Vestra::User::UserConfig::SetStoryTextSpeed(static_cast<int>(context->speed));
}

}

#pragma once

#include "App/Common/Api/Response/Voice.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Vestra/Story/Driver/SystemDialogs/IStorySettingModal.h"

namespace App::Common::Api
{
class ApiRequestManager;
}

namespace App::Common::Manager
{
class SystemSoundManager;
}

namespace App::CommonUI
{
class SwitchToggle;
}

namespace App::CommonUI::Story
{

/// The story's settings: volumes, text speed, the backlog and the way out.
class StorySettingModalController : public Component, public Vestra::Story::Driver::IStorySettingModal
{
public:
    void Init(Ref<Vestra::Story::Driver::NovelContext> novelContext, Action returnCallback,
              Action textLogCallback) override;

    void OnClickReturnButton() const;
    void OnClickTextLogButton() const;
    void OnClickCloseButton() const;
    void OnChangeBgmVolume() const;
    void OnChangeSeVolume() const;
    void OnVChangeVoiceVolume() const;
    void OnChangeTextSpeed() const;

    Ref<Slider> bgmVolume, seVolume, voiceVolume, textSpeed;
    /// Its objects are in the order of `SkipButtonType`.
    Ref<SwitchToggle> skipButtonToggle;
    /// Speaks for a player who has no partner yet.
    std::string defaultVoiceCharaCd = "1";

protected:
    void OnFrame() override;

private:
    void ChooseSampleVoice();
    /// The story may have ended while the dialog was still opening, when the story's own close of it was dropped.
    bool IsStoryGone() const { return context.IsExpired(); }

    Inject<ICommonModalController> commonModalController;
    Inject<Common::Manager::SystemSoundManager> systemSoundManager;
    Inject<Common::Api::ApiRequestManager> apiRequestManager;
    Ref<Vestra::Story::Driver::NovelContext> context;
    Action returnButtonCallback, textLogButtonCallback;
    std::optional<Common::Api::VoiceMst::Voice> voice;
};

}

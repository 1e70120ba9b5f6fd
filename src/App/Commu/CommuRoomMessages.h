#pragma once

#include "App/Common/Api/Response/Voice.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::CommonScene
{
class MenuModalController;
}

namespace App::Commu
{

/// What the character says in the room: one voiced message after another, with a pause in between.
/// Hiding the room ends the round until the next `ChangeNextVoice`.
class CommuRoomMessages : public Component
{
public:
    static constexpr float VoiceTimeMax = 10;

    /// Without any, the balloon is hidden.
    void SetVoices(std::vector<Api::VoiceMst::Voice> voices);
    void ChangeNextVoice();
    /// Silent until the next `ChangeNextVoice`.
    void Stop();

    Ref<CommonText> messageText;
    Ref<CommonButton> messageButton;
    Ref<Animator> balloonAnimator;

private:
    void VoicePlay(const Api::VoiceMst::Voice& voice);
    void OnVoisePlayEnd(const std::string& voiceCode);
    Routine WaitForNextVoice();

    Inject<AppSceneManager> sceneManager;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<CommonScene::MenuModalController> menu;
    std::vector<Api::VoiceMst::Voice> listPlayVoiceMst;
    int lastVoiceNumber = -1;
    std::string voiceTagName;
    RoutineHandle voiceTimer;
};

}

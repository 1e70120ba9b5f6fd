/*
 * Plays the character's messages in an endless round. ChangeNextVoice shows a text and starts its
 * voice, the end of the voice starts a timer, and the timer calls ChangeNextVoice again. A tap
 * enters the same circle early, which is why the old timer is stopped there first.
 */
#include "App/Commu/CommuRoomMessages.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonScene/MenuModalController.h"
#include "Engine/Animation/Animator.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Commu
{

void CommuRoomMessages::SetVoices(std::vector<Api::VoiceMst::Voice> voices)
{
    listPlayVoiceMst = std::move(voices);
    messageButton->SetActive(!listPlayVoiceMst.empty());
}

void CommuRoomMessages::ChangeNextVoice()
{
    if (listPlayVoiceMst.empty())
        return;
    // The index starts at -1, so three voices run 0, 1, 2, 0. The remainder also keeps an old
    // index within a new, shorter list.
    lastVoiceNumber = (lastVoiceNumber + 1) % static_cast<int>(listPlayVoiceMst.size());
    const Api::VoiceMst::Voice& voice = listPlayVoiceMst[lastVoiceNumber];
    messageText->SetText(voice.message_text);
    balloonAnimator->Restart();
    voiceTimer.Stop();
    VoicePlay(voice);
}

void CommuRoomMessages::Stop()
{
    voiceTimer.Stop();
    if (sound)
        sound->StopVoice();
}

void CommuRoomMessages::VoicePlay(const Api::VoiceMst::Voice& voice)
{
    // Set before the old voice is stopped, so an end reported for a different, earlier code no
    // longer matches and starts no timer.
    voiceTagName = voice.voice_cd;
    // Both of these lie over the room, which goes on without a sound.
    if (menu->IsLoginBonusConfShow() || sceneManager->LoadSceneName() == SceneConst::Name::BasicWebviewScene)
        return OnVoisePlayEnd(voiceTagName);

    sound->StopVoice();
    packages->AddVoicesToCueSheet<Common::ResourceDataRequest::PackageVoiceCommu>(voice.sheet);
    sound->PlayVoice(voice, Bind(this, &CommuRoomMessages::OnVoisePlayEnd));
}

void CommuRoomMessages::OnVoisePlayEnd(const std::string& voiceCode)
{
    if (voiceCode == voiceTagName && IsActiveAndEnabled())
        voiceTimer = StartRoutine(WaitForNextVoice());
}

Routine CommuRoomMessages::WaitForNextVoice()
{
    co_await Seconds(VoiceTimeMax);
    ChangeNextVoice();
}

}

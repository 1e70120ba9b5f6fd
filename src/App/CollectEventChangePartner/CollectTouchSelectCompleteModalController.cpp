/*
 * Fills and shows the dialog that follows a choice. SetupBegin sets the title, caption and closing
 * button, SetupViewContent passes either kind of answer to SetupLine, and Show opens the frame and
 * plays the voice. The voice names are kept in members between the last two steps, so that
 * CallVoice can play the line without the answer.
 */
#include "App/CollectEventChangePartner/CollectTouchSelectCompleteModalController.h"

#include "App/Common/Api/Response/CollectMst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/UI/UI.h"

namespace App::CollectEventChangePartner
{

void CollectTouchSelectCompleteModalController::OnStart()
{
    Owner()->SetActive(false);
}

void CollectTouchSelectCompleteModalController::SetupBegin(Action closeAction, bool isVote)
{
    // Both captions are switched off first, since an earlier use may have left one on. With isVote
    // true, only the vote caption ends up visible.
    content->CompleteInfoTextObject->SetActive(false);
    content->CompleteVoteInfoTextObject->SetActive(false);
    (isVote ? content->CompleteVoteInfoTextObject : content->CompleteInfoTextObject)->SetActive(true);
    frame->SetupBegin(ButtonLayout::OneP1,
                      language->LocalizeText(isVote ? LocalizeKey::VoteTitle : LocalizeKey::Title));
    // closeAction is captured by value because the button is pressed long after this call has
    // returned.
    frame->SetupPositiveButton(ButtonPos::Center, language->LocalizeText(LocalizeKey::Yes),
                               Guard(this, [this, closeAction] { Close(closeAction); }));
}

void CollectTouchSelectCompleteModalController::SetupViewContent(const Common::Api::CollectTouchSelect& answer,
                                                                 const std::string& routeName)
{
    SetupLine(routeName, answer.message_text, answer.sheet, answer.voice_cd);
}

void CollectTouchSelectCompleteModalController::SetupViewContent(const Common::Api::CollectMypageSelect& answer,
                                                                 const std::string& charaName)
{
    SetupLine(charaName, answer.message_text, answer.sheet, answer.voice_cd);
}

void CollectTouchSelectCompleteModalController::SetupLine(const std::string& name, const std::string& message,
                                                          const std::string& sheet, const std::string& voiceCd)
{
    content->routeText->SetText(language->Format(LocalizeKey::RouteText, name));
    content->charaInfoText->SetText(message);
    voiceSheet = sheet;
    voiceTagName = voiceCd;
    voiceSheetAndCue = Common::Api::CollectMst::CollectEvent::Route::Stage::TouchBase::GetSoundName(sheet, voiceCd);
    // The sheet is requested here, ahead of Show, because CallVoice plays from it.
    packages->AddVoicesToCueSheet<Common::ResourceDataRequest::PackageVoiceEvent>(sheet);
    // Comes last because the frame copies the content: text set after this call would not reach
    // the dialog.
    frame->SetupViewContent(ModalSize::Middle, content);
}

void CollectTouchSelectCompleteModalController::Show()
{
    frame->Show();
    ui->InputOK();
    CallVoice();
}

void CollectTouchSelectCompleteModalController::CallVoice()
{
    // A line without a sound name is shown silently.
    if (!voiceSheetAndCue.empty())
        sound->PlayVoice(voiceTagName, voiceSheetAndCue);
}

void CollectTouchSelectCompleteModalController::Close(Action action)
{
    frame->Close(std::move(action));
}

}

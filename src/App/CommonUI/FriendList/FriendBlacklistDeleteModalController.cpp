/*
 * Asks for confirmation, sends the request that lifts a block and reports the end, all in one text
 * modal. currentStatus carries the flow from Conf through Wait to End, or to Error when the
 * request fails beyond recovery. The search code and the callback are stored by ConfShow, because
 * the request and the end message need them only later.
 */
#include "App/CommonUI/FriendList/FriendBlacklistDeleteModalController.h"

#include "App/Common/Api/Request/SocialRequests.h"
#include "App/Common/UI/Modal/TextModalController.h"
#include "App/Common/UI/UI.h"

namespace App::CommonUI::FriendList
{

void FriendBlacklistDeleteModalController::ConfShow(std::string friendSearchCode, Action action)
{
    searchCd = std::move(friendSearchCode);
    onSuccessed = std::move(action);
    textModal->SetupBegin(ButtonLayout::TwoN1P1, languageManager->LocalizeText(LocalizeKey::ConfTitle));
    textModal->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText(LocalizeKey::ConfCancelButton));
    textModal->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText(LocalizeKey::ConfOkButton),
                                   Bind(this, &FriendBlacklistDeleteModalController::OnBlacklistDeleteButton));
    textModal->SetupViewContent(ModalSize::Large, languageManager->LocalizeText(LocalizeKey::ConfMessage),
                                {.alignment = TextAnchor::MiddleLeft, .isScrollClamp = true, .isFit = true});
    textModal->Show();
    currentStatus = Status::Conf;
}

void FriendBlacklistDeleteModalController::OnBlacklistDeleteButton()
{
    // Delete leaves Conf before it sends its request, so a further press cannot send a second one.
    if (currentStatus == Status::Conf)
        StartRoutine(Delete());
}

Routine FriendBlacklistDeleteModalController::Delete()
{
    currentStatus = Status::Wait;
    commonUIManager->InputNG();
    Api::BlacklistDeleteRequest request;
    co_await request.Request(searchCd);
    // Only a failure that is not recoverable stops here. A recoverable one goes on to the end
    // message, just like a success.
    if (!request.IsSucceeded() && !request.IsRecoverable())
    {
        currentStatus = Status::Error;
        commonUIManager->FadeOut();
        co_return;
    }
    textModal->Close(Guard(this, [this] { ShowEndModal(); }));
}

void FriendBlacklistDeleteModalController::ShowEndModal()
{
    currentStatus = Status::End;
    // Input has been blocked since Delete began, and the end message needs a press.
    commonUIManager->InputOK();
    textModal->ShowMessage(ModalSize::Small, languageManager->LocalizeText(LocalizeKey::EndTitle),
                           languageManager->LocalizeText(LocalizeKey::EndMessage),
                           Guard(this, [this] { Invoke(onSuccessed); }));
}

}

/*
 * Shows one player's row in a dialog and sends a follow or stop-following request for its buttons.
 * SetupToShow keeps its arguments, builds the dialog and enters Select, the state in which presses
 * are accepted. A success updates both the kept status and the visible row, and a follow also sets
 * _isFollow, which picks the callback on closing. A refusal closes the dialog, shows the reason
 * and then calls SetupToShow again with the kept values.
 */
#include "App/CommonUI/FriendList/FriendFollowConfirmModalController.h"

#include "App/Common/Api/Request/SocialRequests.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/FriendList/FriendConst.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"

namespace App::CommonUI::FriendList
{

void FriendFollowConfirmModalContentItem::Setup(const Common::Api::FriendStatus& status, TexturePtr avatarTexture,
                                                TexturePtr partnerTexture, RowAction onRequest, RowAction onCancel)
{
    const Ref<FriendListCellItem> cell = friendListCellItem;
    cell->Setup(status, std::move(avatarTexture), std::move(partnerTexture));
    // The handler holds its own reference to the row, so the controller receives the very cell
    // whose button was pressed.
    cell->requestButton->onClick.Add(Guard(this, [cell, onRequest] { onRequest(cell); }));
    cell->cancelButton->onClick.Add(Guard(this, [cell, onCancel] { onCancel(cell); }));
}

void FriendFollowConfirmModalController::SetupToShow(Common::Api::FriendStatus friendStatus, TexturePtr avatarTexture,
                                                     TexturePtr partnerTexture, Action onFollowed, Action onClosed)
{
    _isFollow = false;
    // ShowRefusal passes these same members back in. The by-value parameters have copied them by
    // then, so moving into the members loses nothing.
    _friendStatus = std::move(friendStatus);
    _avatarTexture = std::move(avatarTexture);
    _partnerTexture = std::move(partnerTexture);
    _onFollowed = std::move(onFollowed);
    _onClosed = std::move(onClosed);

    _commonModalController->SetupBegin(ButtonLayout::OneP1, _languageManager->LocalizeText(LocalizeKey::Title));
    _commonModalController->SetupPositiveButton(ButtonPos::Center,
                                                _languageManager->LocalizeText(LocalizeKey::CloseButton),
                                                Bind(this, &FriendFollowConfirmModalController::OnCloseButton));
    _instantiatedContent = _commonModalController->SetupViewContent(ModalSize::Middle, _baseContentObject);
    // The textures are copied, not moved, because the dialog may have to be built again after a
    // refusal.
    _instantiatedContent->Setup(_friendStatus, _avatarTexture, _partnerTexture,
                                Bind(this, &FriendFollowConfirmModalController::OnClickRequestButton),
                                Bind(this, &FriendFollowConfirmModalController::OnClickCancelButton));
    _commonModalController->Show();
    _currentStatus = Status::Select;
}

void FriendFollowConfirmModalController::OnCloseButton()
{
    // _isFollow is read once the dialog has closed, and exactly one of the two callbacks is
    // chosen.
    Close(Guard(this, [this] { Invoke(_isFollow ? _onFollowed : _onClosed); }));
}

void FriendFollowConfirmModalController::Close(Action action)
{
    _commonModalController->Close(std::move(action));
}

void FriendFollowConfirmModalController::OnClickRequestButton(Ref<FriendListCellItem> cell)
{
    // After OnError the status is Error, so presses are ignored until SetupToShow sets Select
    // again.
    if (_currentStatus == Status::Select)
        StartRoutine(Follow(std::move(cell)));
}

void FriendFollowConfirmModalController::OnClickCancelButton(Ref<FriendListCellItem> cell)
{
    if (_currentStatus == Status::Select)
        StartRoutine(Cancel(std::move(cell)));
}

Routine FriendFollowConfirmModalController::Follow(Ref<FriendListCellItem> cell)
{
    _commonUIManager->InputNG();
    Common::Api::FriendFollowRequest request;
    co_await request.Request(_friendStatus.friend_search_code);
    if (request.IsSucceeded())
        OnFollowed(cell);
    else if (request.IsRecoverable())
        ShowRefusal(request.RecoverableError());
    else
        OnError();
}

void FriendFollowConfirmModalController::OnFollowed(Ref<FriendListCellItem> cell)
{
    // The kept status has to change along with the row: if a later stop-following request is
    // refused, the dialog is rebuilt from it and must show the player as followed.
    _friendStatus.SetFollowFlg(true);
    // The row may be gone by the time the answer arrives, so it is tested first.
    if (cell)
        cell->ApplyFollowFlg(true);
    StartRoutine(_panelChallengeModelessController->Launch());
    _isFollow = true;
    _commonUIManager->InputOK();
}

Routine FriendFollowConfirmModalController::Cancel(Ref<FriendListCellItem> cell)
{
    _commonUIManager->InputNG();
    Common::Api::FriendCancelRequest request;
    co_await request.Request(_friendStatus.friend_search_code);
    if (request.IsSucceeded())
    {
        _friendStatus.SetFollowFlg(false);
        if (cell)
            cell->ApplyFollowFlg(false);
        _commonUIManager->InputOK();
    }
    else if (request.IsRecoverable())
        ShowRefusal(request.RecoverableError());
    else
        OnError();
}

void FriendFollowConfirmModalController::ShowRefusal(const Vestra::HTTPCommunication::WWWRecoverableError& error)
{
    // The error is copied into the callback, since it comes from a request that is local to the
    // calling routine and may be gone when the dialog has closed.
    Close(Guard(this, [this, error] {
        // The routine blocked input before its request; it has to be released here so that the
        // player can answer the message.
        _commonUIManager->InputOK();
        FriendConst::ShowFollowErrorModal(&error, Guard(this, [this] {
            SetupToShow(_friendStatus, _avatarTexture, _partnerTexture, _onFollowed, _onClosed);
        }));
    }));
}

void FriendFollowConfirmModalController::OnError()
{
    // Input is not released on this path, as the screen fades out.
    _currentStatus = Status::Error;
    _commonUIManager->FadeOut();
}

}

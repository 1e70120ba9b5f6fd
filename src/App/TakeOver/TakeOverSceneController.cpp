/*
 * Takes over an account from an id and a password, going from the two input fields through a
 * confirmation to a result dialog. It needs two server calls: the first checks the input and
 * returns the nickname to confirm, the second carries the take-over out. `status` gates both
 * steps, so the first starts only in Main and the second only in Confirm. The failed and complete
 * dialogs must be set up before they are shown, and closing either one brings `status` back to
 * Main.
 */
#include "App/TakeOver/TakeOverSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/AccountRequests.h"
#include "App/Common/Api/Request/UserRequests.h"
#include "App/Common/Api/Response/Account.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/LocalNotificationManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "Engine/UI/InputField.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"

namespace App::TakeOver
{

namespace UserConfig = Vestra::User::UserConfig;

void TakeOverConfirmModalController::Show(const std::string& nickname, Action onClose, Action onTakeOver)
{
    // Written before SetupViewContent receives the template, so that the content handed to the
    // frame already carries the name.
    nicknameText->SetText(nickname);
    frame->SetupBegin(ButtonLayout::OneP1, languageManager->LocalizeText(TakeOverTitleConfirm),
                      {.showCloseButton = true, .closeAction = std::move(onClose)});
    frame->SetupViewContent(ModalSize::Middle, content);
    frame->SetupPositiveButton(ButtonPos::Center, languageManager->LocalizeText(TakeOver), std::move(onTakeOver));
    frame->Show();
}

void TakeOverConfirmModalController::Close(Action then)
{
    frame->Close(std::move(then));
}

// Uses the built-in reason; Show still appends the retry line to it.
void TakeOverFailedModalController::Setup(Action onClose)
{
    Setup(languageManager->LocalizeText(LocalizeKey::TakeOverConfirmMessageIllegal), std::move(onClose));
}

void TakeOverFailedModalController::Setup(const std::string& message, Action onClose)
{
    reason = message;
    closeAction = std::move(onClose);
}

void TakeOverFailedModalController::Show()
{
    // `closeAction` is passed without a move, so it is still there if Show runs again without a
    // new Setup.
    textModal->ShowMessage(ModalSize::Small, languageManager->LocalizeText(LocalizeKey::TakeOverTitleFailure),
                           reason + "\n" + languageManager->LocalizeText(LocalizeKey::TakeOverConfirmMessageRetry),
                           closeAction);
}

void TakeOverFailedModalController::Close(Action then)
{
    textModal->Close(std::move(then));
}

void TakeOverCompleteModalController::Setup(Action onClose)
{
    closeAction = std::move(onClose);
}

void TakeOverCompleteModalController::Show()
{
    textModal->ShowMessage(ModalSize::Small, languageManager->LocalizeText(LocalizeKey::TakeOverTitleComplete),
                           languageManager->LocalizeText(LocalizeKey::TakeOverCompleteMessage), closeAction);
}

void TakeOverCompleteModalController::Close(Action then)
{
    textModal->Close(std::move(then));
}

Routine TakeOverSceneController::Initialize()
{
    // Until Main is set below, OnClickTakeOver returns at its status check.
    status = Status::FadeIn;
    co_await appSceneManager->UnloadScenes();

    // This is the code stored before a take-over; Execute replaces it on success.
    friendSearchCodeText->SetText(UserConfig::GetFrinendSearchCode());
    systemSoundManager->PlayBgm(BgmSoundCd::TakeOver);

    commonUIManager->ShowHeader();
    Resolve<HeaderController>().SetUpHeaderUI(
        languageManager->LocalizeText(TakeOverTitle),
        {.backButtonCb = Bind(this, &TakeOverSceneController::OnClickBack), .menuButton = false});
    status = Status::Main;
    co_await commonUIManager->FadeInAndWait();
    // Input is released only after the fade, although `status` is already Main by then.
    commonUIManager->InputOK();
}

void TakeOverSceneController::OnClickBack()
{
    // With End set, OnClickTakeOver and Execute do nothing while the scene is being left.
    status = Status::End;
    Resolve<HeaderController>().DefaultBack();
}

/// It always ends in a dialog or a notice, which releases input.
Routine TakeOverSceneController::OnClickTakeOver()
{
    if (status != Status::Main)
        co_return;
    // `status` stays Main during the request, so the input lock is what holds back a second click.
    commonUIManager->InputNG();
    // One empty field is enough to fail here, without a call to the server.
    if (idField->GetText().empty() || passwordField->GetText().empty())
    {
        ShowFailed(std::nullopt);
        co_return;
    }

    Api::TakeOverConfirmRequest request;
    co_await request.Request(idField->GetText(), passwordField->GetText());
    if (!request.IsSucceeded())
        co_return;

    const auto answer = apiRequestManager->Get<Api::TakeOverConfirm>();
    // Only 1 lets the player go on; with 0, for example, the server's message is shown and nothing
    // is confirmed.
    if (answer.flg != 1)
    {
        ShowFailed(answer.message);
        co_return;
    }
    // Set before the dialog opens, because Execute returns at once in any other state.
    status = Status::Confirm;
    confirmModal->Show(answer.nickname, Bind(this, &TakeOverSceneController::OnCloseConfirm),
                       Bind(this, &TakeOverSceneController::Execute));
}

// The fields keep their text here, so the player can correct the id and try again.
void TakeOverSceneController::OnCloseConfirm()
{
    confirmModal->Close({});
    ReturnToMain();
}

Routine TakeOverSceneController::Execute()
{
    if (status != Status::Confirm)
        co_return;
    // Copied before the fields are emptied, since the request below still needs both values.
    const std::string id = idField->GetText();
    const std::string password = passwordField->GetText();
    idField->SetText("");
    passwordField->SetText("");
    commonUIManager->InputNG();

    Api::TakeOverExecRequest execRequest;
    co_await execRequest.Request(id, password);
    if (!execRequest.IsSucceeded())
        co_return;
    if (const auto answer = apiRequestManager->Get<Api::TakeOverExec>(); answer.flg != 1)
    {
        // The error dialog is handed to Close as its follow-up instead of being opened here on top
        // of the confirmation.
        confirmModal->Close(Bind(this, &TakeOverSceneController::ShowFailed, answer.message));
        co_return;
    }

    // Runs only once the server has accepted, so a refusal leaves the cache alone. It has to come
    // before the status request: clearing afterwards could drop the answer that is read below.
    apiRequestManager->AllRemoveCache();
    LocalNotificationManager::Instance().CancelTutorialEnd();
    Api::UserStatusRequest statusRequest;
    co_await statusRequest.Request();
    if (!statusRequest.IsSucceeded())
        co_return;

    const auto userStatus = apiRequestManager->Get<Api::UserStatus>();
    UserConfig::SetPlayerName(userStatus.nickname);
    UserConfig::SetFriendSearchCode(userStatus.friend_search_code);
    // The label was filled once by Initialize and does not follow UserConfig, so it is set along
    // with the stored code.
    friendSearchCodeText->SetText(userStatus.friend_search_code);
    confirmModal->Close(Bind(this, &TakeOverSceneController::ShowComplete));
}

/// Without a reason, the id or the password is missing.
void TakeOverSceneController::ShowFailed(const std::optional<std::string>& reason)
{
    // Error keeps OnClickTakeOver shut until closing the dialog runs ReturnToMain.
    status = Status::Error;
    const Action onClose = Bind(this, &TakeOverSceneController::ReturnToMain);
    if (reason)
        failedModal->Setup(*reason, onClose);
    else
        failedModal->Setup(onClose);
    failedModal->Show();
}

// Closing the dialog stays on this screen. Execute has emptied both fields, so another take-over
// needs new input.
void TakeOverSceneController::ShowComplete()
{
    status = Status::Complete;
    completeModal->Setup(Bind(this, &TakeOverSceneController::ReturnToMain));
    completeModal->Show();
}

}

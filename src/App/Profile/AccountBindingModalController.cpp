/*
 * Leads a binding from the choice of provider to its outcome: sign-in, a check with the server, a
 * confirmation if the sign-in already belongs to a game account, then the binding request.
 * currentStatus goes from Select, sometimes through Confirm, to End, and late or repeated taps are
 * refused by it. commonModal shows the choice, and the later dialogs come from steps once
 * commonModal has closed.
 */
#include "App/Profile/AccountBindingModalController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/AccountRequests.h"
#include "App/Common/Api/Response/Account.h"
#include "App/Common/UI/UI.h"
#include "App/Common/User/UserConfig.h"
#include "Vestra/User/UserIdentifier.h"

namespace App::Profile::MyProfile
{

namespace
{

namespace Account = Common::Account;

// For a binding given up before its request was sent. Once StartBindingRequest runs, a failure
// undoes only the provider in use.
void UndoBothSignIns()
{
    Account::UndoSignIn(Account::BindingType::Facebook);
    Account::UndoSignIn(Account::BindingType::Google);
}

}

std::string AccountBindingModalController::PlatformCode(BindingType type)
{
    switch (type)
    {
    case BindingType::Facebook: return "fb";
    case BindingType::Google: return "gl";
    case BindingType::Apple: return "app";
    // Leaves the switch for the empty string below. This dialog never gets there, as
    // OnBindingButton admits only Facebook and Google.
    case BindingType::None: break;
    }
    return {};
}

void AccountBindingModalController::Show()
{
    commonUIManager->InputNG();
    commonModal->SetupBegin(ButtonLayout::None, languageManager->LocalizeText(LocalizeKey::Title),
                            {.showCloseButton = true});
    const auto content = commonModal->SetupViewContent(ModalSize::Middle, baseContentObject);
    // This dialog offers no Apple sign-in.
    content->appleBindingSupport->SetActive(false);
    content->appleBindingNotSupport->SetActive(true);
    content->bindFacebookButton->onClick.Add(
        Bind(this, &AccountBindingModalController::OnBindingButton, BindingType::Facebook));
    content->bindGoogleButton->onClick.Add(
        Bind(this, &AccountBindingModalController::OnBindingButton, BindingType::Google));
    commonModal->Show();
    // Also replaces the End left by an earlier run, without which OnBindingButton would ignore
    // every tap.
    currentStatus = Status::Select;
}

void AccountBindingModalController::OnBindingButton(BindingType bindingType)
{
    if (currentStatus != Status::Select || (bindingType != BindingType::Facebook && bindingType != BindingType::Google))
        return;
    // A tap on a dialog that is closing is not a choice: its close would never come to show the outcome.
    if (commonModal->GetStatus() != Common::UI::FrameController::Status::Main)
        return;
    commonUIManager->InputNG();
    Account::SignIn(
        bindingType, *this,
        Guard(this,
              [this, bindingType](const SignInProfile& profile) {
                  // The device's UUID is read once the sign-in has succeeded and then handed
                  // through the check and the confirmation to the binding request.
                  StartRoutine(StartBindingCheckRequest(bindingType, profile, Vestra::User::UserIdentifier::GetUUID()));
              }),
        Bind(this, &AccountBindingModalController::OnSignInFailed, bindingType));
}

// The status stays Select, so the player can choose again in the same dialog.
void AccountBindingModalController::OnSignInFailed(BindingType type)
{
    Account::UndoSignIn(type);
    commonUIManager->InputOK();
}

// The parameters are taken by value so that they live in the coroutine across its waits, after the
// caller's own objects are gone.
Routine AccountBindingModalController::StartBindingCheckRequest(BindingType type, SignInProfile profile,
                                                                std::string uuid)
{
    Api::OauthSNSCheckRequest request;
    co_await request.Request(PlatformCode(type), profile.userId);
    if (!request.IsSucceeded())
    {
        // Set before the close, so a tap during it is not taken as a new choice.
        currentStatus = Status::End;
        UndoBothSignIns();
        commonModal->Close(Guard(this, [this, type] { ShowBindingFailedMessage(type); }));
        co_return;
    }
    // Not valid means that no confirmation is needed: the binding starts at once, with commonModal
    // still open.
    if (!apiRequestManager->Get<Api::OauthSNSCheck>().valid)
    {
        co_await StartBindingRequest(type, std::move(profile), std::move(uuid));
        co_return;
    }
    // The sign-in belongs to a game account already, which would take this device's place.
    commonModal->Close(Guard(this, [this, type, profile, uuid] { ShowBindingConfirmModal(type, profile, uuid); }));
}

void AccountBindingModalController::ShowBindingConfirmModal(BindingType type, SignInProfile profile, std::string uuid)
{
    // Set before the dialog is shown, because both of its callbacks act only in this status. An
    // accept that comes after a cancel finds End and does nothing.
    currentStatus = Status::Confirm;
    steps->ShowConfirm(profile.email,
                       Guard(this,
                             [this, type, profile, uuid] {
                                 if (currentStatus == Status::Confirm)
                                     StartRoutine(StartBindingRequest(type, profile, uuid));
                             }),
                       Guard(this, [this] { OnCancelButton(); }));
    commonUIManager->InputOK();
}

void AccountBindingModalController::ShowBindingFinishModal(BindingType type)
{
    currentStatus = Status::End;
    commonUIManager->InputNG();
    steps->ShowSuccess(type);
}

void AccountBindingModalController::OnCancelButton()
{
    // A cancel that arrives once the outcome is settled must not undo the sign-ins.
    if (currentStatus != Status::Confirm)
        return;
    currentStatus = Status::End;
    UndoBothSignIns();
}

Routine AccountBindingModalController::StartBindingRequest(BindingType type, SignInProfile profile, std::string uuid)
{
    // Both branches fill these two. After a failed request the UUID is not used, since the check
    // below stops before AdoptIdentity.
    std::string boundUuid;
    bool isSucceeded = false;
    // Everything but Facebook is handled as Google, which relies on OnBindingButton letting no
    // other type through.
    if (type == BindingType::Facebook)
    {
        Api::OauthFacebookLoginRequest request;
        co_await request.Request(profile.userId, uuid, profile.name, profile.email);
        isSucceeded = request.IsSucceeded();
        boundUuid = apiRequestManager->Get<Api::OauthFacebookLogin>().uuid;
    }
    else
    {
        Api::OauthGoogleLoginRequest request;
        co_await request.Request(profile.userId, uuid, profile.name, profile.email);
        isSucceeded = request.IsSucceeded();
        boundUuid = apiRequestManager->Get<Api::OauthGoogleLogin>().uuid;
    }

    // An empty identity would lose the player's account: it fails like a refusal, with nothing stored or cleared.
    if (!isSucceeded || !Account::AdoptIdentity(boundUuid))
    {
        currentStatus = Status::End;
        Account::UndoSignIn(type);
        // The dialog is still open when the check led straight here, but already closed when the
        // player came through the confirmation. In that case there is no close to wait for, and
        // the message is shown directly.
        if (commonModal->IsShowing())
            commonModal->Close(Guard(this, [this, type] { ShowBindingFailedMessage(type); }));
        else
            ShowBindingFailedMessage(type);
        co_return;
    }
    commonUIManager->InputNG();
    // Comes only after the new identity is adopted; any earlier, a refused binding would clear the
    // settings of an account that stays in use.
    Common::User::UserConfig::ClearByInitUser();
    currentStatus = Status::End;
    if (commonModal->IsShowing())
        commonModal->Close(Guard(this, [this, type] { ShowBindingFinishModal(type); }));
    else
        ShowBindingFinishModal(type);
}

// The provider makes no difference to the message. Input is released first so that the failure
// dialog can be answered.
void AccountBindingModalController::ShowBindingFailedMessage(BindingType /*type*/)
{
    currentStatus = Status::End;
    commonUIManager->InputOK();
    steps->ShowFailure();
}

}

/*
 * Loads the account's state, lets the player sign in with a service and logs this device in with
 * that sign-in. Initialize fills the screen and sets status to Select, which OnClickBinding
 * requires. A sign-in then goes to CheckSignIn, which either asks through the modal or goes
 * straight to Login; LoginWith sends the request, adopts the returned identity and reports
 * success. Failures after the sign-in undo it and end in Fail, while a failed sign-in itself is
 * undone and unlocks input.
 */
#include "App/AccountBinding/AccountBindingSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/AccountRequests.h"
#include "App/Common/Api/Request/UserRequests.h"
#include "App/Common/Api/Response/Account.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/Common/User/UserConfig.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/User/UserIdentifier.h"

namespace App::AccountBinding
{

namespace
{

namespace Account = Common::Account;
namespace UserIdentifier = Vestra::User::UserIdentifier;

// Takes no arguments, so it can be passed as it is for the "no" action of ShowConfirm.
void UndoBothSignIns()
{
    UndoSignIn(Account::BindingType::Facebook);
    UndoSignIn(Account::BindingType::Google);
}

}

Routine AccountBindingSceneController::Initialize()
{
    status = Status::Initalize;
    // When loading succeeds, input stays locked from here until the fade-in has finished.
    commonUIManager->InputNG();
    co_await appSceneManager->UnloadScenes();

    Api::UserStatusMinRequest userRequest;
    Api::OauthStatusRequest oauthRequest;
    co_await userRequest.Request();
    // Copied before the second request, so the nickname and code don't depend on what the manager
    // holds afterwards.
    const auto user = apiRequestManager->Get<Api::UserStatusMin>();
    co_await oauthRequest.Request(UserIdentifier::GetUUID());
    if (!userRequest.IsSucceeded() || !oauthRequest.IsSucceeded())
    {
        status = Status::End;
        co_return;
    }

    ShowAccount(apiRequestManager->Get<Api::OauthStatus>());
    nicknameText->SetText(user.nickname.empty() ? "尚未設定" : user.nickname);
    friendSearchCodeText->SetText(user.friend_search_code);

    commonUIManager->ShowHeader();
    Resolve<HeaderController>().SetUpHeaderUI(
        languageManager->LocalizeText(LocalizeKey::SceneTitle),
        {.backButtonCb = Bind(this, &AccountBindingSceneController::OnClickBack), .menuButton = false});
    status = Status::Select;
    systemSoundManager->PlayBgm(BgmSoundCd::TakeOver);
    co_await commonUIManager->FadeInAndWait();
    commonUIManager->InputOK();
}

void AccountBindingSceneController::ShowAccount(const Api::OauthStatus& oauthStatus)
{
    appleBindingSupport->SetActive(false);
    appleBindingNotSupport->SetActive(true);

    // The status number is taken as a binding type; one outside Facebook to Apple means no
    // binding, and the screen keeps its unbound texts and buttons.
    const auto bound = static_cast<BindingType>(oauthStatus.status);
    if (bound < BindingType::Facebook || bound > BindingType::Apple)
        return;

    const std::string email = oauthStatus.email.empty() ? "已綁定" : oauthStatus.email;
    const std::string other = languageManager->LocalizeText(LocalizeKey::AccountStatusDataBindedOther);
    // With an Apple binding neither row matches, so both show the "other" text.
    facebook.emailText->SetText(bound == BindingType::Facebook ? email : other);
    google.emailText->SetText(bound == BindingType::Google ? email : other);
    facebook.bindButton->SetActive(false);
    google.bindButton->SetActive(false);
    descriptionText->SetText(languageManager->LocalizeText(LocalizeKey::DescriptionBinded));
    attentionText->SetText(languageManager->LocalizeText(LocalizeKey::AttentionBinded));
}

void AccountBindingSceneController::OnClickBack()
{
    status = Status::End;
    Resolve<HeaderController>().DefaultBack();
}

void AccountBindingSceneController::OnClickBinding(BindingType type)
{
    // Ignores clicks before loading is done and after going back or a failure.
    if (status != Status::Select)
        return;
    commonUIManager->InputNG();
    Account::SignIn(type, *this, Bind(this, &AccountBindingSceneController::CheckSignIn, type),
                    Bind(this, &AccountBindingSceneController::OnSignInFailed, type));
}

// Leaves status at Select, so the player can try again, unlike after Fail.
void AccountBindingSceneController::OnSignInFailed(BindingType type)
{
    UndoSignIn(type);
    commonUIManager->InputOK();
}

// Takes the profile by value, because the routine can go on after its caller has returned, and a
// reference could dangle across the wait.
Routine AccountBindingSceneController::CheckSignIn(BindingType type, SignInProfile profile)
{
    Api::OauthSNSCheckRequest request;
    co_await request.Request(PlatformName(type), profile.userId);
    if (!request.IsSucceeded())
    {
        UndoBothSignIns();
        Fail();
    }
    // "Valid" means that some account has this sign-in already, and would replace the one on this device.
    else if (apiRequestManager->Get<Api::OauthSNSCheck>().valid)
        modal->ShowConfirm(profile.email, Bind(this, &AccountBindingSceneController::Login, type, profile),
                           UndoBothSignIns);
    else
        co_await Login(type, profile);
}

template <class LoginRequest, class Answer>
Routine AccountBindingSceneController::LoginWith(BindingType type, SignInProfile profile)
{
    LoginRequest request;
    co_await request.Request(profile.userId, UserIdentifier::GetUUID(), profile.name, profile.email);
    // The answer is read only if the request succeeded, and an identity that can't be adopted
    // counts as a failed login.
    if (!request.IsSucceeded() || !Account::AdoptIdentity(apiRequestManager->Get<Answer>().uuid))
    {
        UndoSignIn(type);
        Fail();
        co_return;
    }

    // Runs only after the new identity was adopted, so a failed login doesn't clear these
    // settings.
    Common::User::UserConfig::ClearByInitUser();
    if (type == BindingType::Apple)
        Vestra::User::UserConfig::SetAppleUserId(profile.userId);
    modal->ShowSuccess(type);
}

// Not a coroutine itself: it picks the request and answer types and returns LoginWith's routine. A
// type that is neither Apple nor Google is treated as Facebook.
Routine AccountBindingSceneController::Login(BindingType type, SignInProfile profile)
{
    if (type == BindingType::Apple)
        return LoginWith<Api::OauthAppleLoginRequest, Api::OauthAppleLogin>(type, std::move(profile));
    if (type == BindingType::Google)
        return LoginWith<Api::OauthGoogleLoginRequest, Api::OauthGoogleLogin>(type, std::move(profile));
    return LoginWith<Api::OauthFacebookLoginRequest, Api::OauthFacebookLogin>(type, std::move(profile));
}

void AccountBindingSceneController::Fail()
{
    status = Status::End;
    modal->ShowFailure();
}

}

#pragma once

#include "App/AccountBinding/AccountBindingSceneModalController.h"
#include "App/Common/Account/SignIn.h"

namespace App::Profile::MyProfile
{

class AccountBindingModalContentItem : public Component
{
public:
    Ref<SceneObject> appleBindingSupport;
    Ref<SceneObject> appleBindingNotSupport;
    Ref<CommonButton> bindFacebookButton;
    Ref<CommonButton> bindGoogleButton;
};

/// Binds the game account to a Facebook or Google sign-in from the profile. The server names the account that the
/// sign-in belongs to; a binding always ends at the title, which starts again as that account.
class AccountBindingModalController : public Component
{
public:
    using BindingType = Common::Account::BindingType;

    enum class Status
    {
        None,
        Select,
        Confirm,
        End
    };

    struct LocalizeKey
    {
        static constexpr const char* Title = "MY_PROFILE_ACCOUNT_BINDING_MODAL_TITLE";
    };

    /// As oauth/snscheck is told it from the profile.
    static std::string PlatformCode(BindingType type);
    static Node Make();

    void Show();
    void OnBindingButton(BindingType bindingType);

    Status CurrentStatus() const { return currentStatus; }

    Ref<AccountBindingModalContentItem> baseContentObject;
    /// The confirm, finish and failure steps, which the binding screen shows too.
    Ref<AccountBinding::AccountBindingSceneModalController> steps;

private:
    using SignInProfile = Common::Account::SignInProfile;

    void OnSignInFailed(BindingType type);
    Routine StartBindingCheckRequest(BindingType type, SignInProfile profile, std::string uuid);
    Routine StartBindingRequest(BindingType type, SignInProfile profile, std::string uuid);
    void ShowBindingConfirmModal(BindingType type, SignInProfile profile, std::string uuid);
    void OnCancelButton();
    void ShowBindingFinishModal(BindingType type);
    void ShowBindingFailedMessage(BindingType type);

    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonModalController> commonModal;
    Inject<LanguageManager> languageManager;
    Inject<ApiRequestManager> apiRequestManager;
    Status currentStatus = Status::None;
};

}

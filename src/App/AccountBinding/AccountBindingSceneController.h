/*
 * Declares the controller of the account binding scene together with the keys of its texts and its
 * layout function. The layout fills the public Ref fields and the rows, and the controller's
 * routines use them once OnStart has started Initialize. Sign-in, check and login follow as
 * separate steps, with status deciding whether a click may begin them.
 */
#pragma once

#include "App/AccountBinding/AccountBindingSceneModalController.h"
#include "App/Common/Account/ServiceRow.h"

namespace App::Common::Api
{
// A declaration is enough here, as ShowAccount takes the struct by reference.
struct OauthStatus;
}

namespace App::AccountBinding
{

/// Signs in with Facebook or Google. The server binds the sign-in to this account, or names the account that has it
/// already; either way the title then starts as that account.
class AccountBindingSceneController : public Component
{
public:
    using BindingType = Common::Account::BindingType;

    // The scene starts at None, loads in Initalize, takes binding clicks only in Select and is
    // left in End after going back or a failure.
    enum class Status
    {
        None,
        Initalize,
        Select,
        Confirm,
        End
    };

    struct LocalizeKey
    {
        static constexpr std::string_view SceneTitle = "ACCOUNT_BINDING_TITLE";
        static constexpr std::string_view DescriptionNotBinded = "ACCOUNT_BINDING_DESCRIPTION_NOT_BINDED";
        static constexpr std::string_view DescriptionBinded = "ACCOUNT_BINDING_DESCRIPTION_BINDED";
        static constexpr std::string_view AttentionNotBinded = "ACCOUNT_BINDING_ATTENTION_NOT_BINDED";
        static constexpr std::string_view AttentionBinded = "ACCOUNT_BINDING_ATTENTION_BINDED";
        static constexpr std::string_view AccountStatusDataNotBinded = "ACCOUNT_BINDING_ACCOUNT_STATUS_DATA_NOT_BINDED";
        static constexpr std::string_view AccountStatusDataBindedOther =
            "ACCOUNT_BINDING_ACCOUNT_STATUS_DATA_BINDED_OTHER";
    };

    void OnClickBinding(BindingType type);

    Ref<CommonText> nicknameText;
    Ref<CommonText> friendSearchCodeText;
    Ref<CommonText> descriptionText;
    Ref<CommonText> attentionText;
    Common::Account::ServiceRow facebook;
    Common::Account::ServiceRow google;
    Ref<SceneObject> appleBindingSupport;
    Ref<SceneObject> appleBindingNotSupport;
    Ref<AccountBindingSceneModalController> modal;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    using SignInProfile = Common::Account::SignInProfile;

    Routine Initialize();
    void ShowAccount(const Api::OauthStatus& oauthStatus);
    void OnClickBack();
    void OnSignInFailed(BindingType type);
    Routine CheckSignIn(BindingType type, SignInProfile profile);
    Routine Login(BindingType type, SignInProfile profile);
    // Defined in the .cpp, where Login instantiates it for each service. Answer must have a uuid,
    // as that is what gets adopted.
    template <class LoginRequest, class Answer>
    Routine LoginWith(BindingType type, SignInProfile profile);
    // Stops further binding clicks and shows the failure dialog; undoing the sign-in is left to
    // the caller, which does it first.
    void Fail();

    Inject<ApiRequestManager> apiRequestManager;
    Inject<AppSceneManager> appSceneManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<SystemSoundManager> systemSoundManager;

    Status status = Status::None;
};

Node AccountBindingLayout(AccountBindingSceneController& c);

}

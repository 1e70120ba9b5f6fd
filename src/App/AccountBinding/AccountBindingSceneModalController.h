/*
 * Declares the dialog component of the account binding scene, which asks before an account is
 * replaced and reports how the login ended. Make builds its tree and fills the public refs, so it
 * has to come before the Show methods, which write to them straight away. They all use one frame
 * and set it up afresh on each call.
 */
#pragma once

#include "App/Common/Account/SignIn.h"
#include "App/Common/Framework/Framework.h"

namespace App::AccountBinding
{

class AccountBindingSceneModalController : public Component
{
public:
    // Keys, not texts: the Show methods look them up at the time of the call.
    struct LocalizeKey
    {
        static constexpr std::string_view Title = "MY_PROFILE_ACCOUNT_BINDING_MODAL_TITLE";
        static constexpr std::string_view OkButton = "CONFIRM";
        static constexpr std::string_view YesButton = "YES";
        static constexpr std::string_view CancelButton = "NO";
        static constexpr std::string_view LoginFailedModalTitle = "MY_PROFILE_ACCOUNT_BINDING_LOGIN_FAILED_MODAL_TITLE";
        static constexpr std::string_view LoginFailedModalDescription =
            "MY_PROFILE_ACCOUNT_BINDING_LOGIN_FAILED_MODAL_DESCRIPTION";
        static constexpr std::string_view ConfirmModalTitle = "MY_PROFILE_ACCOUNT_BINDING_CONFIRM_MODAL_TITLE";
        static constexpr std::string_view FinishSuccessedModalTitle =
            "MY_PROFILE_ACCOUNT_BINDING_FINISH_SUCCESSED_MODAL_TITLE";
        static constexpr std::string_view FinishSuccessedModalDescription =
            "MY_PROFILE_ACCOUNT_BINDING_FINISH_SUCCESSED_MODAL_DESCRIPTION";
        static constexpr std::string_view FinishFailedModalTitle =
            "MY_PROFILE_ACCOUNT_BINDING_FINISH_FAILED_MODAL_TITLE";
        static constexpr std::string_view FinishFailedModalDescription =
            "MY_PROFILE_ACCOUNT_BINDING_FINISH_FAILED_MODAL_DESCRIPTION";
    };

    static Node Make();

    /// `onYes` runs once the dialog has closed, with input still locked.
    void ShowConfirm(const std::string& email, Action onYes, Action onNo);
    /// Closing it starts the title again.
    void ShowSuccess(Common::Account::BindingType type);
    void ShowFailure();
    void ShowLoginFailed();

    // The templates, each with the text in it that is written.
    Ref<SceneObject> confirmContent;
    // Sits inside confirmContent, so ShowConfirm writes it before it passes that content to the
    // frame.
    Ref<CommonText> emailText;
    // Used for success and failure alike; finishMark and finishText are parts of it.
    Ref<SceneObject> finishContent;
    /// Only a success shows it.
    Ref<SceneObject> finishMark;
    Ref<CommonText> finishText;

private:
    // Without onClosed, this class adds nothing to the closing.
    void ShowFinish(bool isSuccess, std::string_view titleKey, const std::string& message, Action onClosed = {});

    Inject<CommonModalController> frame;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
};

}

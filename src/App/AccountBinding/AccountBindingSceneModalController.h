#pragma once

#include "App/Common/Account/SignIn.h"
#include "App/Common/Framework/Framework.h"

namespace App::AccountBinding
{

class AccountBindingSceneModalController : public Component
{
public:
    /// `onYes` runs once the dialog has closed, with input still locked.
    void ShowConfirm(const std::string& email, Action onYes, Action onNo);
    /// Closing it starts the title again.
    void ShowSuccess(Common::Account::BindingType type);
    void ShowFailure();
    void ShowLoginFailed();

    // The templates, each with the text in it that is written.
    Ref<SceneObject> confirmContent;
    Ref<CommonText> emailText;
    Ref<SceneObject> finishContent;
    /// Only a success shows it.
    Ref<SceneObject> finishMark;
    Ref<CommonText> finishText;

private:
    void ShowFinish(bool isSuccess, std::string_view titleKey, const std::string& message, Action onClosed = {});

    Inject<CommonModalController> frame;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
};

}

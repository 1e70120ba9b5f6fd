#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::TakeOver
{

/// Shows whose account is about to be taken over.
class TakeOverConfirmModalController : public Component
{
public:
    void Show(const std::string& nickname, Action onClose, Action onTakeOver);
    void Close(Action then);

    Ref<SceneObject> content;
    /// In the template.
    Ref<CommonText> nicknameText;

private:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> languageManager;
};

/// On the new device: takes an account over by its id and password.
class TakeOverSceneController : public Component
{
public:
    enum class Status
    {
        Init,
        FadeIn,
        Main,
        Confirm,
        Error,
        Complete,
        End
    };

    Routine OnClickTakeOver();

    Ref<CommonText> friendSearchCodeText;
    Ref<InputField> idField;
    Ref<InputField> passwordField;
    Ref<TakeOverConfirmModalController> confirmModal;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    void OnClickBack();
    void OnCloseConfirm();
    Routine Execute();
    void ShowFailed(const std::string& reason);
    void ShowComplete();
    void ReturnToMain() { status = Status::Main; }

    Inject<ApiRequestManager> apiRequestManager;
    Inject<AppSceneManager> appSceneManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<TextModalController> textModal;

    Status status = Status::Init;
};

Node TakeOverLayout(TakeOverSceneController& c);

}

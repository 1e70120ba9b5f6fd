/*
 * Declares the take-over screen and its three dialogs. The scene controller owns the flow and the
 * `status`, while the dialogs only display what they are given and report back through the actions
 * passed to them. The confirmation gets its data and actions directly in Show; the other two store
 * them in Setup and use them in Show.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::TakeOver
{

/// Shows whose account is about to be taken over.
class TakeOverConfirmModalController : public Component
{
public:
    static constexpr std::string_view TakeOverTitleConfirm = "TAKE_OVER_TITLE_CONFIRM";
    static constexpr std::string_view TakeOver = "TAKE_OVER";

    // `onClose` belongs to the close button and `onTakeOver` to the center button.
    void Show(const std::string& nickname, Action onClose, Action onTakeOver);
    void Close(Action then);

    Ref<SceneObject> content;
    /// In the template.
    Ref<CommonText> nicknameText;

private:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> languageManager;
};

/// Says why the account cannot be taken over, and asks to try again.
class TakeOverFailedModalController : public Component
{
public:
    // Two alternatives are not listed here: the illegal message is only the default reason, and a
    // server message takes its place, while title and retry line stay the same.
    struct LocalizeKey
    {
        static constexpr std::string_view TakeOverTitleFailure = "TAKE_OVER_TITLE_FAILURE";
        static constexpr std::string_view TakeOverConfirmMessageIllegal = "TAKE_OVER_CONFIRM_MESSAGE_ILLEGAL";
        static constexpr std::string_view TakeOverConfirmMessageRetry = "TAKE_OVER_CONFIRM_MESSAGE_RETRY";
    };

    /// For an id or a password that is missing.
    void Setup(Action onClose);
    /// For the server's reason.
    void Setup(const std::string& message, Action onClose);
    void Show();
    void Close(Action then = {});

private:
    Inject<TextModalController> textModal;
    Inject<LanguageManager> languageManager;
    // Holds the reason alone; Show adds the line break and the retry text.
    std::string reason;
    Action closeAction;
};

// Tells that the take-over went through; its text is fixed, so Setup takes nothing but the close
// action.
class TakeOverCompleteModalController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr std::string_view TakeOverTitleComplete = "TAKE_OVER_TITLE_COMPLETE";
        static constexpr std::string_view TakeOverCompleteMessage = "TAKE_OVER_COMPLETE_MESSAGE";
    };

    void Setup(Action onClose);
    void Show();
    void Close(Action then = {});

private:
    Inject<TextModalController> textModal;
    Inject<LanguageManager> languageManager;
    Action closeAction;
};

/// On the new device: takes an account over by its id and password.
class TakeOverSceneController : public Component
{
public:
    static constexpr std::string_view TakeOverTitle = "TAKE_OVER_TITLE";

    // The usual path is Init, FadeIn, Main, Confirm, Complete and back to Main. Error also leads
    // back to Main, and OnClickBack sets End.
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
    Ref<TakeOverFailedModalController> failedModal;
    Ref<TakeOverCompleteModalController> completeModal;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    void OnClickBack();
    void OnCloseConfirm();
    // Works only in Confirm, so it has to be reached through the confirmation dialog.
    Routine Execute();
    // An empty optional and an empty string differ: the first picks the built-in reason, the
    // second is shown as it is.
    void ShowFailed(const std::optional<std::string>& reason);
    void ShowComplete();
    // Changes the state only; it closes no dialog and clears no field.
    void ReturnToMain() { status = Status::Main; }

    Inject<ApiRequestManager> apiRequestManager;
    Inject<AppSceneManager> appSceneManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<SystemSoundManager> systemSoundManager;

    Status status = Status::Init;
};

Node TakeOverLayout(TakeOverSceneController& c);

}

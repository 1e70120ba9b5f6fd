/*
 * Declares the screen that shows a take-over id and registers its password, together with the
 * password rule. OnStart launches Initialize, which obtains the id and then opens the two click
 * handlers by setting Select. The bonus dialog is for players without a password, and the finish
 * dialog follows a successful save.
 */
#pragma once

#include "App/TakeOver/TakeOverSettingModals.h"

namespace App::TakeOver
{

/// Four to eight ASCII letters or digits, and nothing else.
bool IsValidTakeOverPassword(std::string_view password);

/// On the old device: shows the take-over id, and registers its password.
class TakeOverSettingSceneController : public Component
{
public:
    // Select is the only state in which clicks are taken. End is set when reserving the id or
    // saving the password fails, and nothing here leads out of it.
    enum class Status
    {
        None,
        Initalize,
        Select,
        End
    };

    struct LocalizeKey
    {
        static constexpr std::string_view SceneTitle = "TAKE_OVER_SETTING_TITLE";
        static constexpr std::string_view SettingStatusRegist = "TAKE_OVER_SETTING_PASSWORD_REGIST_MESSAGE";
        static constexpr std::string_view SettingStatusUnregist = "TAKE_OVER_SETTING_PASSWORD_UNREGIST_MESSAGE";
        static constexpr std::string_view IdCopyEndModalTitle = "TAKE_OVER_SETTING_ID_COPY_END_MODAL_TITLE";
        static constexpr std::string_view IdCopyEndModalMessage = "TAKE_OVER_SETTING_ID_COPY_END_MODAL_MESSAGE";
        static constexpr std::string_view RegistFinishModalTitle = "TAKE_OVER_SETTING_REGIST_MODAL_TITLE";
        static constexpr std::string_view RegistFinishModalMessage = "TAKE_OVER_SETTING_REGIST_MODAL_MESSAGE";
        static constexpr std::string_view RegistFinishModalIdCopy = "TAKE_OVER_SETTING_REGIST_MODAL_ID_COPY_BUTTON";
        static constexpr std::string_view RegistErrorModalTitle = "TAKE_OVER_SETTING_REGIST_ERROR_MODAL_TITLE";
        static constexpr std::string_view RegistErrorModalMessage1 =
            "TAKE_OVER_SETTING_REGIST_ERROR_MODAL_MESSAGE_ILLEGAL";
        static constexpr std::string_view RegistErrorModalMessage2 =
            "TAKE_OVER_SETTING_REGIST_ERROR_MODAL_MESSAGE_UNMATCH";
        static constexpr std::string_view HelpModalTitle = "TAKE_OVER_SETTING_HELP_MODAL_TITLE";
    };

    /// The whole password, not a part of it.
    static constexpr const char* TakeOverPasswordCheckRegex = "[A-Za-z0-9]{4,8}";

    void OnClickIdCopy();
    // Checks the input locally before anything is sent, and empties both password fields at the
    // end.
    Routine OnClickRegist();

    Ref<CommonText> idText;
    Ref<CommonText> statusText;
    Ref<InputField> passwordField;
    Ref<InputField> passwordConfirmField;
    Ref<TakeOverSettingRegistBonusModalController> registBonusModal;
    Ref<TakeOverSettingRegistFinishModalController> registFinishModal;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    // Sets wording and color together, so the two cannot disagree.
    void ShowSettingStatus(bool isRegistered);
    // Expects a password that has passed the rule and matches the confirmation; it checks neither
    // again.
    Routine SavePassword(std::string password);
    // Takes text ready for display, so callers localize the message first.
    void ShowRegistError(const std::string& message);

    Inject<ApiRequestManager> apiRequestManager;
    Inject<AppSceneManager> appSceneManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<TextModalController> textModal;

    Status status = Status::None;
    // Empty until the reserve request succeeds; Select is set only after that, so the click
    // handlers find it filled in.
    std::string takeOverId;
};

Node TakeOverSettingLayout(TakeOverSettingSceneController& c);

}

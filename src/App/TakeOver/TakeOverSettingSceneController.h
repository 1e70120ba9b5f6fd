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
    enum class Status
    {
        None,
        Initalize,
        Select,
        End
    };

    void OnClickIdCopy();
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
    void ShowSettingStatus(bool isRegistered);
    Routine SavePassword(std::string password);
    void ShowRegistError(const std::string& message);

    Inject<ApiRequestManager> apiRequestManager;
    Inject<AppSceneManager> appSceneManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<TextModalController> textModal;

    Status status = Status::None;
    std::string takeOverId;
};

Node TakeOverSettingLayout(TakeOverSettingSceneController& c);

}

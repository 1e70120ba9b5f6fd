#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::TakeOver
{

/// Puts the id on the clipboard, and says so in a message box.
void CopyTakeOverId(const std::string& takeOverId, Action onClosed = {});

class TakeOverSettingBonusModalContentItem : public Component
{
public:
    Ref<RawImage> thumbnail;
};

/// Advertises the reward for the first password.
class TakeOverSettingRegistBonusModalController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr std::string_view Title = "TAKE_OVER_SETTING_REGIST_BONUS_MODAL_TITLE";
    };

    Routine Show();

    Ref<TakeOverSettingBonusModalContentItem> content;

private:
    Inject<CommonModalController> frame;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<PackageDataManager> packageDataManager;
};

class TakeOverSettingRegistFinishModalController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr std::string_view Title = "TAKE_OVER_SETTING_REGIST_MODAL_TITLE";
        static constexpr std::string_view IdCopyEndModalTitle = "TAKE_OVER_SETTING_ID_COPY_END_MODAL_TITLE";
        static constexpr std::string_view IdCopyEndModalMessage = "TAKE_OVER_SETTING_ID_COPY_END_MODAL_MESSAGE";
    };

    /// The dialog comes back after each copy; `onClosed` runs when it is closed for good.
    void Show(const std::string& takeOverId, Action onClosed = {});
    void OnClickIdCopy();

    Ref<SceneObject> content;
    /// In the template.
    Ref<CommonText> idText;

private:
    void OnCloseEnd(const std::string& takeOverId, const Action& onClosed);

    Inject<CommonModalController> frame;
    Inject<LanguageManager> languageManager;
    bool isCopied = false;
};

}

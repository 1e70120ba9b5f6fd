#pragma once

#include "App/Common/Api/Response/LoginBonus.h"
#include "App/Common/Utility/SequentialAction.h"
#include "App/LoginBonus/LoginBonusController.h"
#include "Engine/Render/Texture.h"

namespace App::LoginBonus
{

class LoginBonusPopupContentItem : public Component
{
public:
    /// Without a day message the line is hidden.
    void Setup(TexturePtr thumbnail, const std::string& dayMessage, const std::string& itemName, Action tapAction);
    void SetFadeActiveObject(bool isActive);

    Ref<CommonText> dayText;
    Ref<RawImage> thumbnailImage;
    Ref<CommonText> itemNameText;
    Ref<CommonButton> tapButton;
    /// Hidden until the popup has opened, and again when it is tapped.
    std::vector<Ref<SceneObject>> fadeHideObjectList;
};

/// A present won by logging in, shown in a popup that a tap closes.
class LoginBonusPopup : public Component
{
public:
    static constexpr char GetSE[] = "2503";

    Ref<LoginBonusPopupContentItem> baseContentObject;
    Ref<LoginBonusPopupContentItem> instantiatedContent;

protected:
    void ShowPopup(const std::string& name, const std::string& dayMessage, TexturePtr thumbnail, Action onCloseEnd);

    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonPopupController> commonPopupController;
    Inject<LanguageManager> languageManager;
    Inject<SystemSoundManager> systemSoundManager;

private:
    void OnOpened();
    void OnTap();
};

/// For a total number of login days.
class TotalLoginBonusPopupController : public LoginBonusPopup
{
public:
    static Node Make();

    void Show(const std::string& name, int dayCount, TexturePtr thumbnail, Action onCloseEnd);
};

/// The presents of the player's birthday, one popup each.
class BirthdayLoginBonusPopupController : public LoginBonusPopup
{
public:
    static Node Make();

    /// `onFinish` runs once, after the last popup; a present that the masters lack is passed over.
    void Show(Api::BirthdayBonus bonus, std::shared_ptr<const LoginBonusMasters> masters, Action onFinish);

private:
    Routine ShowStep(Api::BirthdayBonus::Bonus bonus, std::shared_ptr<const LoginBonusMasters> masters,
                     Action onFinish);

    Common::Utility::SequentialAction sequentialAction;
};

}

#pragma once

#include "App/StoryScene/Dialogs/ModalItemInfo.h"
#include "Engine/Core/Component.h"

namespace App::StoryScene
{

/// The partner speaking of a letter or card that is within reach.
class AnnouncementPanel : public Component
{
public:
    Ref<CommonText> requiredLovePointText;
    Ref<RawImage> thumbnailImage;
    Ref<CommonText> serifText;

protected:
    void Announce(std::string requirement, const ModalItemInfo& info, Action callback);

    Inject<ICommonUIManager> ui;
    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    /// Opens the dialog that holds this panel again.
    Action onOpenCallback;

private:
    Inject<SystemSoundManager> sound;
};

/// With a way to the items that raise the love points.
class ItemInfo : public AnnouncementPanel
{
public:
    static Node Make();

    void ShowLetterPopup(const ModalItemInfo& info, Action callback);
    void ShowCardPopup(const ModalItemInfo& info, Action callback);
    void OnLovePointUpButton();

    Ref<SceneObject> buttonLovePointUp;

private:
    void ShowPopup(std::string_view requirementKey, const ModalItemInfo& info, Action callback);
};

/// With a help box that leads to the item box or the shop.
class LetterInfo : public AnnouncementPanel
{
public:
    static Node Make();

    void ShowLetterPopup(const ModalItemInfo& info, Action callback);
    void OnHelpButton();
    static void GotoInventory();
    static void GotoShop();

private:
    Inject<TextModalController> textModal;
};

}

#pragma once

#include "App/Avatar/Favorite/AvatarFavoriteInfo.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"

namespace App::CommonUI
{
class SwitchToggle;
}

namespace App::Avatar
{

using InfoAction = std::function<void(AvatarFavoriteInfo)>;
/// Wears the outfit of a slot, and then runs the action.
using WearAction = std::function<void(int, Action)>;

// The slot menu

class AvatarFavoriteMenuModalContentItem : public Component
{
public:
    Ref<CommonButton> NameEditButton;
    Ref<CommonText> FavoriteNameText;
    Ref<CommonButton> SaveButton;
    Ref<CommonButton> WearButton;
    Ref<CommonButton> DeleteButton;
    Ref<CommonButton> OverWriteSaveButton;
    /// An empty slot's face, and a filled one's.
    Ref<CommonUI::SwitchToggle> menuStatusToggle;
};

class AvatarFavoriteMenuConfirmModalController;

/// What can be done with a slot: save into it when it is empty; otherwise rename, overwrite, wear or delete.
class AvatarFavoriteMenuModalController : public Component
{
public:
    enum class MenuStatus
    {
        Save,
        Edit
    };

    static Node Make();
    void SetupToShow(const AvatarFavoriteInfo& info, InfoAction onNameEdit, Action onComplete, InfoAction onBack,
                     WearAction onWear);
    void Close(Action onClosed = {});

    Ref<AvatarFavoriteMenuModalContentItem> baseContentObject;
    Ref<AvatarFavoriteMenuConfirmModalController> confirmModal;

private:
    Inject<CommonModalController> commonModalController;
};

// Confirmation and completion

class AvatarFavoriteMenuConfirmModalContentItem : public Component
{
public:
    Ref<RawImage> FavoriteImage;
    Ref<CommonText> MessageText;
};

/// The completion shows the same picture and message.
using AvatarFavoriteMenuCompleteModalContentItem = AvatarFavoriteMenuConfirmModalContentItem;

class AvatarFavoriteMenuCompleteModalController;

/// Asks before an action on a slot, and itself saves or deletes the one slot.
class AvatarFavoriteMenuConfirmModalController : public Component
{
public:
    enum class MenuStatus
    {
        Change,
        Save,
        Delete,
        OverWrite
    };

    struct Texts
    {
        const char* title;
        const char* message;
        const char* positiveButton;
        /// Else the slot's own.
        bool isWorkingImage;
    };
    static Texts TextsOf(MenuStatus status);

    static Node Make();
    void SetupToShow(MenuStatus status, const AvatarFavoriteInfo& info, Action onComplete, InfoAction onBack,
                     WearAction onWear);
    void OnOkButton();
    Routine FavoriteSaveApi(AvatarFavoriteInfo info);
    Routine FavoriteDeleteApi(AvatarFavoriteInfo info);
    void Close(Action onClosed = {});

    Ref<AvatarFavoriteMenuConfirmModalContentItem> baseContentObject;
    Ref<AvatarFavoriteMenuCompleteModalController> completeModal;

private:
    void CloseAndComplete(MenuStatus shown);

    std::optional<AvatarFavoriteInfo> avatarFavoriteInfo;
    MenuStatus menuStatus = MenuStatus::Change;
    Action completeAction;
    WearAction changeAvatarAction;
    Inject<CommonModalController> commonModalController;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<ApiRequestManager> apiRequestManager;
};

/// Tells that an action on a slot is done.
class AvatarFavoriteMenuCompleteModalController : public Component
{
public:
    static Node Make();
    void SetupToShow(AvatarFavoriteMenuConfirmModalController::MenuStatus status, const AvatarFavoriteInfo& info,
                     Action onComplete);
    void OnOkButton();
    void Close(Action onClosed = {});

    Ref<AvatarFavoriteMenuCompleteModalContentItem> baseContentObject;

private:
    Action completeAction;
    Inject<CommonModalController> commonModalController;
    Inject<LanguageManager> languageManager;
};

// The name

class AvatarFavoriteNameEditModalContentItem : public Component
{
public:
    Ref<InputField> DeckNameInputField;
};

/// A slot's new name. It stays open until its screen has the answer of the rename.
class AvatarFavoriteNameEditModalController : public Component
{
public:
    static Node Make();
    void SetupToShow(const AvatarFavoriteInfo& info, std::function<void(std::string, AvatarFavoriteInfo)> onOk,
                     InfoAction onCancel);
    void OnOkButton();
    void OnValueChanged(const std::string& text);
    void Close(Action onClosed = {});

    Ref<AvatarFavoriteNameEditModalContentItem> baseContentObject;

private:
    std::function<void(std::string, AvatarFavoriteInfo)> onOkButton;
    std::optional<AvatarFavoriteInfo> avatarFavoriteInfo;
    Ref<AvatarFavoriteNameEditModalContentItem> instantiatedContent;
    Inject<CommonModalController> commonModalController;
    Inject<LanguageManager> languageManager;
};

}

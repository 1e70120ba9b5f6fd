/*
 * Declares the state of a room editing scene and the handlers that work on it. Starting the scene
 * launches the set-up as a routine. Steps that may wait, such as a thumbnail tap or the return to
 * the saved room, are routines too, while the other handlers are plain calls. They share one
 * status, the item being moved with its view, and a few flags, kept as members so that they last
 * from one tap to the next.
 */
#pragma once

#include "App/Avatar/DressUpSceneController.h"

namespace App::Avatar
{

// Named without its definition, since the header only holds a reference to it; code that calls
// into it must include the full type.
class MoveByTouchController;

/// The player arranges the room: the background, both avatars and up to fifty items, each placed, turned, mirrored
/// and set before or behind the others, and saves it with its pictures.
class RoomAvatarClothesSceneController : public DressUpSceneController
{
public:
    enum class Status
    {
        None,
        Initalize,
        Select,
        End
    };

    struct LocalizeKey
    {
        static constexpr const char* SceneTitle = "AVATAR_ROOM_AVATAR_CLOTHES_SCENE_TITLE";
        static constexpr const char* NumSeparator = "NUM_SEPARATOR";
        static constexpr const char* PlacementMaxModalTitle = "AVATAR_PLACEMENT_MAX_MODAL_TITLE";
        static constexpr const char* PlacementMaxModalMessage = "AVATAR_PLACEMENT_MAX_MODAL_MESSAGE";
        static constexpr const char* HelpModalTitle = "AVATAR_ROOM_AVATAR_HELP_MODAL_TITLE";
        static constexpr const char* TutorialModalTitle = "AVATAR_ROOM_AVATAR_TUTORIAL_MODAL_TITLE";
        static constexpr const char* TutorialModalMessage = "AVATAR_ROOM_AVATAR_TUTORIAL_MODAL_MESSAGE";
        static constexpr const char* TutorialModalButtonSkip = "SKIP";
        static constexpr const char* TutorialModalButtonLook = "LOOK";
    };

    void ButtonAddListener(Ref<AvatarThumbnailController> avatarThumbnail);
    void OnSelectMyAvatar();
    void OnSelectPartnerAvatar();
    void AvatarModeChange(Ref<AvatarViewController> view);
    void OnClickToFront();
    void OnClickToBack();
    void OnClickRotate();
    void OnClickReverse();
    void OnClickInitialize();
    void OnClickRemove();
    void OnClickFix();
    /// The switch between the room's buttons and the room alone, where its things can be tapped.
    void SetButtonVisible();
    void OnClickRestButton();
    void OnClickDefaultButton();
    void OnClickFinishButton();
    void OnClickBackButton();
    void OnHelpButton();
    void OnClickHeaderBackButton();
    void SwitchDispTransPanel(bool isShow);
    void UpdateUIPanelVisible(bool isVisible);
    void UpdateEquipRoomAvatarList();

    Status currentStatus = Status::None;
    Ref<SceneObject> mainCanvasObject;
    Ref<SceneObject> uiPanel;
    Ref<SceneObject> transPanel;
    Ref<SceneObject> movingFilter;
    Ref<AvatarCategoryButtonItem> partnerAvatarButton;
    Ref<CommonButton> reverseButton;
    Ref<SceneObject> reverseButtonOnIcon;
    Ref<SceneObject> reverseButtonOffIcon;
    Ref<CommonButton> removeButton;
    Ref<MoveByTouchController> avatarMoveController;
    Ref<CommonButton> switchUIScreenButtonA;
    Ref<CommonButton> switchUIScreenButtonB;
    std::vector<Ref<AvatarViewController>> equipRoomAvatarList;
    // The item's data and the view that shows it are two separate fields, so code that changes one
    // has to keep the other in step.
    UserAvatarItemPtr movingAvatarItem;
    Ref<AvatarViewController> movingAvatar;
    // Two independent flags rather than one choice: the types do not stop both from being true, so
    // a handler that sets one has to mind the other.
    bool isSelectToFront = false;
    bool isSelectToBack = false;
    bool isTouchable = true;

protected:
    // Launches the set-up without waiting for it, so code that runs after this call cannot assume
    // that the set-up has finished.
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    void OnAvatarLoaded();
    void StartTutorial();
    void OnTutorialAnswered(bool isLook);
    // Taken by value so that the routine keeps its own reference while it waits; a reference to
    // the caller's variable could dangle by then.
    Routine OnClickThumbnail(Ref<AvatarThumbnailController> avatarThumbnail);
    Routine OnClickBgThumbnail(Ref<AvatarThumbnailController> avatarThumbnail);
    Routine BackToSavedRoom();
    Routine SetDefaultRoom();
    Routine FinishChangeAvatar();
    void SelectBody(const Ref<AvatarViewController>& view, const UserAvatarItemPtr& body, Vec3 place);
    void SetObjectForMoving(const Ref<AvatarViewController>& view);
    void ShowMirrorButton(bool isAllowed);
    void PreDisplayChangeDestroyObject();
    /// Back to the category panel once an item is placed or put away.
    void EndMoving(const std::string& category);
    void UpdatePlacementNum();
    void ApplyCoordinates();
    void SetModeChangeAll(bool isActive);
    Ref<AvatarViewController> CreateRoomItemView();
    Ref<AvatarViewController> ViewOf(std::int64_t userItemId) const;
    // Static, so the answer can depend on the item alone and not on what the scene is doing.
    static bool IsBody(const UserAvatarItemPtr& item);
};

// A free function, which is why the widget references above are public: it could not reach them
// otherwise.
Node RoomAvatarClothesLayout(RoomAvatarClothesSceneController& c);

}

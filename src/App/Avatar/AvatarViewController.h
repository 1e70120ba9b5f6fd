#pragma once

#include "App/Avatar/AvatarDataManager.h"
#include "App/Avatar/AvatarStatus.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/BoxCollider2D.h"
#include "Engine/Render/Camera.h"

namespace App::Avatar
{

class AvatarResourceLoadManager;
class ModeChangeController;
class TransformController;

/// Draws one avatar as named layer slots, or one room item, or the room's background. Putting an item on fills the
/// slots that its parts name and takes off whatever it displaces; the default outfit fills the gaps. It needs the
/// `AvatarDataManager` and `AvatarResourceLoadManager` of its scene, whose packages must be loaded first.
class AvatarViewController : public Component
{
public:
    /// Slots ordered back to front, each at its own small depth behind the view's origin.
    static Node MakeAvatar(const std::vector<std::string>& slotNames, Vec2 canvasSize);
    /// A picture, or an animated template, centred on the view's origin, with its touch controls.
    static Node MakeRoomItem();
    /// A picture whose lower left corner is the view's origin.
    static Node MakeBackground();

    /// Slot names of the player's and the partner's views, back to front.
    static const std::vector<std::string>& MyAvatarSlots();
    static const std::vector<std::string>& PartnerAvatarSlots();
    /// The size of an avatar's whole canvas, in room units.
    static constexpr Vec2 AvatarCanvasSize{300, 600};

    /// An avatar shows one item of each category, the last that its list would draw there, so a list that marks more
    /// worn, as a server's may, comes down to those before anything is loaded. In the list's order; an item without a
    /// master record counts as a category of its own code.
    static UserAvatarItemList LastOfEachCategory(const UserAvatarItemList& avatarList);
    /// The items at those places of the list, in the list's order.
    static UserAvatarItemList InListOrder(const UserAvatarItemList& avatarList, std::vector<std::size_t> places);

    // Dressing: one at a time, each awaited by its caller. Both draw only the last item of each category.
    Routine InitAvatarStatus(UserAvatarItemList avatarList, bool setAsDefault);
    /// Initial equipment first.
    Routine SetAvatarItemAll(UserAvatarItemList avatarList);
    Routine EquipAvatar(UserAvatarItemPtr avatar);
    Routine PutOffAvatar(UserAvatarItemPtr avatar);
    Routine ApplyDefaultAvatar(bool isOverride);
    Routine EquipAvatarItem(UserAvatarItemPtr avatar, bool setAsDefault, bool isOverride);
    Routine EquipAvatarItemSprite(UserAvatarItemPtr avatar, bool setAsDefault, bool isOverride);
    Routine EquipAvatarItemObject(UserAvatarItemPtr avatar, bool setAsDefault, bool isOverride);
    void OpenEyes();
    void SetSortingInfo(const std::string& sortingLayerName, int sortingOrder);

    // The room.
    void SetAvatarId(const UserAvatarItem& avatarItem);
    void InitAvatarPosition(const UserAvatarItem& mainAvatar);
    void SetAvatarCoordinate(const UserAvatarItemPtr& avatarItem);
    Routine LoadBgAvatarImg(std::string avatarItemCd);
    Routine LoadRoomAvatarImg(std::string avatarItemCd);
    Routine LoadRoomAvatarAssetBundle(std::string avatarItemCd);
    Routine EquipBgAvatar(UserAvatarItemPtr avatarItem);
    Routine PutOffBgAvatar(UserAvatarItemPtr avatarItem);
    void EquipRoomAvatar(const UserAvatarItemPtr& avatarItem);
    void PutOffRoomAvatar(const UserAvatarItemPtr& avatarItem);
    void SetMoveInitialize(const Ref<Camera>& uiCamera, const Ref<SceneObject>& untouchableRect);
    void SetModeChangeInitialize(Action clickAction);
    void SetMovable(bool isMove);
    void SetModeChange(bool isActive);
    void InitAvatarCoordinateBeforeMoving(const UserAvatarItem& avatarItem);
    void RotateAvatar();
    void ReverseAvatar();
    void FixCoordinate(UserAvatarItem& avatarItem, bool isSelectToFront, bool isSelectToBack);
    void SortAvatarByZ();

    /// Degrees about z, from 0 up to 360.
    float RotationZ() const;

    const std::vector<Ref<AvatarStatus>>& avatarStatusList();
    Ref<SceneObject> RootObject() const { return rootObject; }
    std::int64_t Id() const { return id; }

    Ref<TransformController> transController;
    Ref<ModeChangeController> modeChangeController;
    Ref<SpriteRenderer> roomItemImage;
    Ref<SceneObject> roomRectTransform;
    Ref<SceneObject> roomPivot;
    Ref<SpriteRenderer> editArrow;
    Ref<SceneObject> animationRoomAvatarLayer;
    Ref<SceneObject> rootObject;
    Ref<Animator> animationEye;

private:
    Ref<AvatarStatus> SlotNamed(std::string_view name);
    /// Takes off, in all their slots, the items that fill any of these.
    void TakeOffItemsIn(const std::vector<std::string>& slotNames);
    /// Runs the routines side by side and waits for them one after another.
    Routine RunAll(std::vector<Routine> routines);
    /// Draws the last item of each category; the others are marked as worn all the same, unless they are defaults.
    Routine EquipAll(UserAvatarItemList avatarList, bool setAsDefault);
    void SetBoxSize(Vec2 size);

    Inject<AvatarDataManager> avatarDataManager;
    Inject<AvatarResourceLoadManager> avatarResourceLoadManager;
    std::int64_t id = 0;
    std::optional<std::vector<Ref<AvatarStatus>>> _avatarStatusList;
};

}

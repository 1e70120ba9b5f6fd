/*
 * Dresses an avatar by filling named slots, and places, turns and orders the items of a room. A
 * slot remembers the item it wears and a default one. Putting an item on or off first clears the
 * slots concerned and then lets the defaults fill what is bare. Loading runs in routines, several
 * of them side by side, while equipFlg on the shared item records says what is worn. The room
 * methods write position, angle and mirroring between item record and scene object, and
 * SortAvatarByZ renumbers the depth of all placed items.
 */
#include "App/Avatar/AvatarViewController.h"

#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Avatar/RoomPlacementControls.h"
#include "App/Common/Avatar/AvatarConst.h"
#include "App/Common/UI/UI.h"

#include <cmath>
#include <map>
#include <set>

namespace App::Avatar
{

namespace
{

namespace AvatarConst = Common::Avatar::AvatarConst;
using Category = Api::AvatarMst::Category;

// One unit for each pixel, with the origin in the corner: a texture of 200 by 100 covers 200 by
// 100 units. SetBoxSize relies on this when it shifts the pivot by half the size to centre the
// picture.
SpritePtr WholePicture(const TexturePtr& texture)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->unitsPerPixel = {1, 1};
    sprite->pivot = {0, 0};
    return sprite;
}

// Brings an angle into the range from 0 up to one full turn. fmod keeps the sign of its input, so
// a negative rest needs one turn added: with a full turn of 360, 375 becomes 15, and -15 becomes
// 345.
float Normalised(float degrees)
{
    const float turned = std::fmod(degrees, AvatarConst::RotateAngleMax);
    return turned < 0 ? turned + AvatarConst::RotateAngleMax : turned;
}

}

// The slots are searched once and kept. A slot added to the owner after the first call is not
// found by any method here.
const std::vector<Ref<AvatarStatus>>& AvatarViewController::avatarStatusList()
{
    if (!_avatarStatusList)
        _avatarStatusList = Owner()->GetComponentsInChildren<AvatarStatus>(false);
    return *_avatarStatusList;
}

// Gives an empty reference when no slot has the name. Callers test for it, because an item may
// bring parts that this avatar has no slot for.
Ref<AvatarStatus> AvatarViewController::SlotNamed(std::string_view name)
{
    for (const Ref<AvatarStatus>& slot : avatarStatusList())
    {
        if (slot->spritePath == name)
            return slot;
    }
    return {};
}

// All routines are started before the first is awaited, so their loads overlap and the whole takes
// about as long as the slowest. Waiting in list order is enough, since every handle has to finish
// anyway.
Routine AvatarViewController::RunAll(std::vector<Routine> routines)
{
    std::vector<RoutineHandle> started;
    for (Routine& routine : routines)
        started.push_back(StartRoutine(std::move(routine)));
    for (const RoutineHandle& handle : started)
        co_await handle;
}

// Objects go in before sprites, so where an item has both for one slot, the position from the
// sprite data is the one that stays. A null item is ignored, which lets callers pass on a failed
// lookup.
Routine AvatarViewController::EquipAvatarItem(UserAvatarItemPtr avatar, bool setAsDefault, bool isOverride)
{
    if (!avatar)
        co_return;
    co_await EquipAvatarItemObject(avatar, setAsDefault, false);
    co_await EquipAvatarItemSprite(avatar, setAsDefault, isOverride);
}

Routine AvatarViewController::EquipAvatarItemSprite(UserAvatarItemPtr avatar, bool setAsDefault, bool isOverride)
{
    if (!avatar)
        co_return;
    // The cut sprites stay on the item, so it loads its material only the first time. The callback
    // holds its own pointer to the item and thereby keeps it alive during the load.
    if (!avatar->spriteList || avatar->spriteList->empty())
        co_await avatarResourceLoadManager->LoadAvatarMaterial(
            avatar->avatarItemCd,
            [avatar](TexturePtr texture, std::string json) { avatar->CreateAvatarSprites(texture, json); });
    if (avatar->spriteList)
    {
        for (const Api::AvatarSprite& part : *avatar->spriteList)
        {
            const Ref<AvatarStatus> slot = SlotNamed(part.spriteName);
            // Without override, a slot that already shows a sprite is left alone, codes included.
            // ApplyDefaultAvatar uses this to fill gaps without covering what was just put on.
            if (!slot || (!isOverride && slot->avatarImage->GetSprite()))
                continue;
            slot->EquipItemCode = avatar->avatarItemCd;
            slot->EquipUserItemId = avatar->userItemId;
            if (setAsDefault)
            {
                slot->DefaultItemCode = avatar->avatarItemCd;
                slot->DefaultUserItemId = avatar->userItemId;
            }
            slot->avatarImage->SetSprite(part.sprite);
            const Vec3 position = slot->Owner()->LocalPosition();
            // The part data counts y in the opposite direction: an offset of 10, 20 puts the slot
            // at 10, -20. The depth of the slot is kept.
            slot->Owner()->SetLocalPosition({part.transX, -part.transY, position.z});
        }
    }
    // Setting up defaults does not count as wearing the item.
    if (!setAsDefault)
        avatar->equipFlg = true;
}

Routine AvatarViewController::EquipAvatarItemObject(UserAvatarItemPtr avatar, bool setAsDefault, bool /*isOverride*/)
{
    if (!avatar || !avatar->animationFlg)
        co_return;
    SceneObjectPtr instance;
    co_await avatarResourceLoadManager->LoadAvatarAssetBundle(avatar->avatarItemCd,
                                                              [&](SceneObjectPtr loaded) { instance = loaded; });
    if (!instance)
        co_return;
    // Runs before the children are handed out; EquipAvatar and PutOffAvatar later read the item's
    // objectList to know which slots it takes.
    avatar->CreateAvatarObjects(*instance);
    const auto children = instance->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
    {
        const Ref<AvatarStatus> slot = SlotNamed((*child)->Name());
        if (!slot)
            continue;
        slot->EquipItemCode = avatar->avatarItemCd;
        slot->EquipUserItemId = avatar->userItemId;
        if (setAsDefault)
        {
            slot->DefaultItemCode = avatar->avatarItemCd;
            slot->DefaultUserItemId = avatar->userItemId;
        }
        Instantiate(*child, slot->trans);
        // Brings the slot back to its own place, as a sprite worn earlier may have moved it.
        slot->Owner()->SetLocalPosition(slot->defaultPosition);
    }
    if (!setAsDefault)
        avatar->equipFlg = true;
}

// Empties every slot and then equips the list, as the new defaults or as worn items. Stored
// defaults are dropped only when new ones are about to be written, so a plain call keeps them for
// ApplyDefaultAvatar.
Routine AvatarViewController::InitAvatarStatus(UserAvatarItemList avatarList, bool setAsDefault)
{
    for (const Ref<AvatarStatus>& slot : avatarStatusList())
    {
        slot->avatarImage->SetSprite(nullptr);
        if (setAsDefault)
        {
            slot->DefaultItemCode.reset();
            slot->DefaultUserItemId = 0;
        }
        // Removed at once, so that the objects instantiated during the equipping below do not join
        // the old ones.
        for (const Ref<SceneObject>& child : slot->trans->Children())
            DestroyImmediate(child);
    }
    if (modeChangeController)
        modeChangeController->SetEnabled(false);
    // For an avatar that is not active in the scene, the work ends with the emptied slots; nothing
    // is loaded.
    if (!Owner()->IsActiveInHierarchy())
        co_return;

    const bool wasActive = Owner()->IsActive();
    Owner()->SetActive(true);
    co_await EquipAll(avatarList, setAsDefault);
    Owner()->SetActive(wasActive);
}

Routine AvatarViewController::SetAvatarItemAll(UserAvatarItemList avatarList)
{
    const bool wasActive = Owner()->IsActive();
    Owner()->SetActive(true);
    // Moves the initial items to the front without changing the order otherwise. As the last item
    // of a category is the one drawn, a chosen dress A wins over an initial dress B even if the
    // list had A before B. The list is a copy, so the caller's order is untouched.
    std::ranges::stable_partition(avatarList, [](const UserAvatarItemPtr& item) { return item->IsInitEquip(); });
    co_await EquipAll(avatarList, false);
    Owner()->SetActive(wasActive);
}

// Keeps one item for each category, the last in the list. For hair, dress, hair at 0, 1, 2 the
// places 1 and 2 remain. Null entries are skipped.
UserAvatarItemList AvatarViewController::LastOfEachCategory(const UserAvatarItemList& avatarList)
{
    std::map<std::string, std::size_t> lastOf;
    for (std::size_t index = 0; index < avatarList.size(); ++index)
    {
        // An item without master data has no category, so its own code serves as the key; the
        // prefix keeps such keys apart from category codes. Each later entry overwrites the place
        // of an earlier one.
        if (const UserAvatarItemPtr& item = avatarList[index])
            lastOf[item->mst ? item->CategoryCd() : "code:" + item->avatarItemCd] = index;
    }
    std::vector<std::size_t> kept;
    for (const auto& [category, index] : lastOf)
        kept.push_back(index);
    // The map is ordered by key, not by place, so the list order has to be restored.
    return InListOrder(avatarList, std::move(kept));
}

UserAvatarItemList AvatarViewController::InListOrder(const UserAvatarItemList& avatarList,
                                                     std::vector<std::size_t> places)
{
    std::ranges::sort(places);
    UserAvatarItemList items;
    for (const std::size_t place : places)
        items.push_back(avatarList[place]);
    return items;
}

Routine AvatarViewController::EquipAll(UserAvatarItemList avatarList, bool setAsDefault)
{
    // The items are equipped side by side, and two that share a slot would fill it in the order
    // their loads end. Reducing each category to one item beforehand makes that outcome
    // predictable.
    const UserAvatarItemList drawn = LastOfEachCategory(avatarList);
    if (!setAsDefault)
    {
        // The flag goes to every item of the list, also to those that are not drawn because a
        // later one of their category replaced them.
        for (const UserAvatarItemPtr& item : avatarList)
        {
            if (item)
                item->equipFlg = true;
        }
    }
    std::vector<Routine> routines;
    for (const UserAvatarItemPtr& item : drawn)
        routines.push_back(EquipAvatarItem(item, setAsDefault, true));
    co_await RunAll(std::move(routines));
}

Routine AvatarViewController::ApplyDefaultAvatar(bool isOverride)
{
    const bool wasActive = Owner()->IsActive();
    Owner()->SetActive(true);
    std::vector<Routine> routines;
    for (const Ref<AvatarStatus>& slot : avatarStatusList())
    {
        // Picks the slots that have a default but wear nothing. The choice is complete before any
        // routine starts, because equipping sets EquipItemCode and would change the answer for
        // later slots.
        if (slot->DefaultItemCode && !slot->EquipItemCode)
            routines.push_back(
                EquipAvatarItem(avatarDataManager->GetAvatarByUserItemId(slot->DefaultUserItemId), false, isOverride));
    }
    co_await RunAll(std::move(routines));
    Owner()->SetActive(wasActive);
}

// Takes off whole items, not single slots. If a worn item fills the slots a and b and only a is
// named, both are cleared, so no half of it is left behind.
void AvatarViewController::TakeOffItemsIn(const std::vector<std::string>& slotNames)
{
    // The ids are gathered before anything is cleared, since an item may also sit in a slot that
    // comes before the one that matched. An id of 0 means that the slot wears nothing.
    std::set<std::int64_t> displaced;
    for (const Ref<AvatarStatus>& slot : avatarStatusList())
    {
        if (slot->EquipUserItemId != 0 && std::ranges::find(slotNames, slot->spritePath) != slotNames.end())
            displaced.insert(slot->EquipUserItemId);
    }
    for (const std::int64_t displacedId : displaced)
    {
        if (const UserAvatarItemPtr item = avatarDataManager->GetAvatarByUserItemId(displacedId))
            item->equipFlg = false;
    }
    for (const Ref<AvatarStatus>& slot : avatarStatusList())
    {
        if (displaced.contains(slot->EquipUserItemId))
            slot->ClearAvatarItem(false);
    }
}

// Puts on one item in a fixed order: load it to learn its slots, take off whatever is in them,
// equip it, then let the defaults fill the slots left bare. The item must not be null.
Routine AvatarViewController::EquipAvatar(UserAvatarItemPtr avatar)
{
    if (!avatar->spriteList || avatar->spriteList->empty())
        co_await avatarResourceLoadManager->LoadAvatarMaterial(
            avatar->avatarItemCd,
            [avatar](TexturePtr texture, std::string json) { avatar->CreateAvatarSprites(texture, json); });
    if (avatar->spriteList)
    {
        std::vector<std::string> names;
        for (const Api::AvatarSprite& part : *avatar->spriteList)
            names.push_back(part.spriteName);
        // Only possible after the load, as the slot names come from the sprite list.
        // EquipAvatarItem finds that list filled and does not load the material again.
        TakeOffItemsIn(names);
    }
    SceneObjectPtr instance;
    if (avatar->animationFlg)
    {
        co_await avatarResourceLoadManager->LoadAvatarAssetBundle(avatar->avatarItemCd,
                                                                  [&](SceneObjectPtr loaded) { instance = loaded; });
        if (instance)
            avatar->CreateAvatarObjects(*instance);
        // If no instance was loaded, the list of names is empty and nothing is taken off.
        TakeOffItemsIn(instance && avatar->objectList ? *avatar->objectList : std::vector<std::string>{});
    }
    co_await EquipAvatarItem(avatar, false, true);
    // Without override, so a default with several parts fills the bare slots but does not cover
    // the new item.
    co_await ApplyDefaultAvatar(false);
}

// Clears the slots named in the item's sprite and object lists; a list that was not loaded clears
// nothing. The clearing has to come before the defaults, which go only to slots without a worn
// item. They are applied with override here and may replace sprites that are still showing.
Routine AvatarViewController::PutOffAvatar(UserAvatarItemPtr avatar)
{
    const auto clear = [this](const std::string& name) {
        if (const Ref<AvatarStatus> slot = SlotNamed(name))
            slot->ClearAvatarItem(false);
    };
    if (avatar->spriteList)
    {
        for (const Api::AvatarSprite& part : *avatar->spriteList)
            clear(part.spriteName);
    }
    if (avatar->objectList)
    {
        for (const std::string& name : *avatar->objectList)
            clear(name);
    }
    avatar->equipFlg = false;
    co_await ApplyDefaultAvatar(true);
}

void AvatarViewController::OpenEyes()
{
    // The blinking is stopped first, as it could otherwise change the images again after they are
    // set here.
    if (animationEye)
        animationEye->SetEnabled(false);
    Ref<AvatarStatus> open = SlotNamed("m_eyes_open");
    if (!open)
        open = SlotNamed("p_eyes_open");
    Ref<AvatarStatus> close = SlotNamed("m_eyes_close");
    if (!close)
        close = SlotNamed("p_eyes_close");
    // The two images are switched only as a pair; with one of them missing, both stay as they are.
    if (!open || !close)
        return;
    open->avatarImage->SetEnabled(true);
    close->avatarImage->SetEnabled(false);
}

void AvatarViewController::SetSortingInfo(const std::string& sortingLayerName, int sortingOrder)
{
    for (const Ref<AvatarStatus>& slot : avatarStatusList())
    {
        if (slot->avatarImage)
        {
            slot->avatarImage->SetSortingOrder(sortingOrder);
            slot->avatarImage->SetSortingLayerName(sortingLayerName);
        }
        // Objects instantiated into a slot have renderers of their own, which would otherwise keep
        // their old layer. Those added after this call are not reached by it.
        for (const Ref<SpriteRenderer>& renderer : slot->trans->GetComponentsInChildren<SpriteRenderer>(false))
        {
            renderer->SetSortingOrder(sortingOrder);
            renderer->SetSortingLayerName(sortingLayerName);
        }
    }
}

void AvatarViewController::SetAvatarId(const UserAvatarItem& avatarItem)
{
    id = avatarItem.userItemId;
    Log::Info("SetAvatarId : {}", id);
}

// Places the object from the record with upright scale. Mirroring and hiding are not applied here;
// SetAvatarCoordinate does that. The record's angle runs against the object's rotation, hence the
// minus sign.
void AvatarViewController::InitAvatarPosition(const UserAvatarItem& mainAvatar)
{
    id = mainAvatar.userItemId;
    SceneObject& object = *Owner();
    object.SetLocalPosition({mainAvatar.x, mainAvatar.y, mainAvatar.z});
    const Vec3 rotation = object.LocalRotation();
    object.SetLocalRotation({rotation.x, rotation.y, -mainAvatar.angle});
    object.SetLocalScale({1, 1, 1});
    Log::Info("InitAvatarPosition : {}", id);
}

void AvatarViewController::SetAvatarCoordinate(const UserAvatarItemPtr& avatarItem)
{
    if (!avatarItem)
        return;
    SceneObject& object = *Owner();
    object.SetLocalPosition({avatarItem->x, avatarItem->y, avatarItem->z});
    // A saved angle may be negative, because FixCoordinate stores the negated rotation. A rotation
    // of 345 is saved as -345, and negating it here gives 345 again.
    object.SetLocalRotation({0, 0, Normalised(-avatarItem->angle)});
    const Vec3 scale = object.LocalScale();
    // Sets the sign outright instead of flipping it, so that repeated calls give the same result.
    object.SetLocalScale({avatarItem->reverseFlg ? -1.0f : 1.0f, scale.y, scale.z});
    object.SetActive(!avatarItem->hideFlg);
}

Routine AvatarViewController::LoadBgAvatarImg(std::string avatarItemCd)
{
    TexturePtr texture;
    co_await avatarResourceLoadManager->LoadAvatarTexture(avatarItemCd, [&](TexturePtr loaded) { texture = loaded; });
    // If the load brings no texture, the former background stays.
    if (texture && roomItemImage)
        roomItemImage->SetSprite(WholePicture(texture));
}

// Fits the frame, the pivot and the touch area to one size. For 200 by 100 the pivot goes to -100,
// -50, which puts the middle of a picture drawn from its corner on the object's origin.
void AvatarViewController::SetBoxSize(Vec2 size)
{
    roomRectTransform->SetSize(size);
    roomPivot->SetLocalPosition({-size.x * 0.5f, -size.y * 0.5f, 0});
    if (transController && transController->actionCollider)
    {
        transController->actionCollider->SetSize(size);
        transController->actionCollider->SetOffset({0, 0});
    }
}

Routine AvatarViewController::LoadRoomAvatarImg(std::string avatarItemCd)
{
    // A room item is shown either as a still picture or as an animated object, so each loader
    // switches off the other's part before it begins. When the load fails, that part stays off and
    // the box keeps its size.
    animationRoomAvatarLayer->SetActive(false);
    TexturePtr texture;
    co_await avatarResourceLoadManager->LoadAvatarTexture(avatarItemCd, [&](TexturePtr loaded) { texture = loaded; });
    if (!texture)
        co_return;
    roomItemImage->SetSprite(WholePicture(texture));
    SetBoxSize(texture->Size());
}

Routine AvatarViewController::LoadRoomAvatarAssetBundle(std::string avatarItemCd)
{
    roomItemImage->Owner()->SetActive(false);
    SceneObjectPtr instance;
    co_await avatarResourceLoadManager->LoadAvatarAssetBundle(avatarItemCd,
                                                              [&](SceneObjectPtr loaded) { instance = loaded; });
    if (!instance)
        co_return;
    const Vec2 size = instance->Size();
    animationRoomAvatarLayer->AddChild(instance);
    SetBoxSize(size);
}

Routine AvatarViewController::EquipBgAvatar(UserAvatarItemPtr avatarItem)
{
    // The old flag is cleared before the new one is set. In this order, choosing the background
    // that is already in use leaves it equipped.
    if (const UserAvatarItemPtr current = avatarDataManager->GetEquipBgAvatar())
        current->equipFlg = false;
    avatarItem->equipFlg = true;
    SetAvatarId(*avatarItem);
    co_await LoadBgAvatarImg(avatarItem->avatarItemCd);
}

Routine AvatarViewController::PutOffBgAvatar(UserAvatarItemPtr avatarItem)
{
    const UserAvatarItemPtr defaultBg = avatarDataManager->GetDefaultBgAvatar();
    // Without a default the method stops before any change, so the current background stays
    // equipped.
    if (!defaultBg)
        co_return Log::Error("There is no default background");
    // The flag is set on the record found by item code, while id and picture come from the
    // default. It is set after the other is cleared, so putting off the default itself does not
    // lose it.
    const UserAvatarItemPtr editing = avatarDataManager->GetAvatarByAvatarItemCode(defaultBg->avatarItemCd);
    if (avatarItem)
        avatarItem->equipFlg = false;
    if (editing)
        editing->equipFlg = true;
    SetAvatarId(*defaultBg);
    co_await LoadBgAvatarImg(defaultBg->avatarItemCd);
}

void AvatarViewController::EquipRoomAvatar(const UserAvatarItemPtr& avatarItem)
{
    avatarItem->reverseFlg = false;
    avatarItem->x = 0;
    avatarItem->y = 667;
    // The smallest depth is the one that FixCoordinate uses for the front, so a new item starts
    // before the others. The values are written to the record first and carried to the object by
    // SetAvatarCoordinate.
    avatarItem->z = AvatarConst::MinZ;
    avatarItem->angle = 0;
    avatarItem->equipFlg = true;
    SetAvatarId(*avatarItem);
    SetAvatarCoordinate(avatarItem);
}

void AvatarViewController::PutOffRoomAvatar(const UserAvatarItemPtr& avatarItem)
{
    avatarItem->equipFlg = false;
    avatarItem->x = avatarItem->y = avatarItem->z = avatarItem->angle = 0;
    avatarItem->reverseFlg = false;
    // Held in a local reference, as the object is still needed to detach it after Destroy. Taking
    // it off its parent means the room no longer has it as a child.
    const Ref<SceneObject> object = Owner();
    Destroy(object);
    object->SetParent({});
}

void AvatarViewController::SetMoveInitialize(const Ref<Camera>& uiCamera, const Ref<SceneObject>& untouchableRect)
{
    if (transController)
        transController->Initialized(uiCamera, untouchableRect);
}

void AvatarViewController::SetModeChangeInitialize(Action clickAction)
{
    if (modeChangeController)
        modeChangeController->Initialize(std::move(clickAction));
}

void AvatarViewController::SetMovable(bool isMove)
{
    // Tapping to choose an item and dragging it exclude each other, so the tap is off whichever
    // way the movement is set.
    if (modeChangeController)
        modeChangeController->SetEnabled(false);
    if (transController)
    {
        transController->SetEnabled(isMove);
        if (transController->actionCollider)
            transController->actionCollider->SetEnabled(isMove);
    }
    if (editArrow)
        editArrow->Owner()->SetActive(isMove);
    if (isMove)
    {
        const Vec3 position = Owner()->LocalPosition();
        // While it is moved, the item has a temporary depth on the object alone. The record keeps
        // its own depth, and SetAvatarCoordinate puts it back on the object.
        Owner()->SetLocalPosition({position.x, position.y, AvatarConst::TempZ});
    }
}

void AvatarViewController::SetModeChange(bool isActive)
{
    if (modeChangeController)
        modeChangeController->SetEnabled(isActive);
    // The collider is shared with SetMovable, and the later call decides. To make an item tappable
    // after a move, this has to follow SetMovable(false), which switches the collider off.
    if (transController && transController->actionCollider)
        transController->actionCollider->SetEnabled(isActive);
}

// Resets turn and mirroring on the object for the start of a move, leaving the record untouched
// until FixCoordinate writes the result.
void AvatarViewController::InitAvatarCoordinateBeforeMoving(const UserAvatarItem& avatarItem)
{
    SceneObject& object = *Owner();
    object.SetLocalPosition({avatarItem.x, avatarItem.y, AvatarConst::TempZ});
    const Vec3 rotation = object.LocalRotation();
    object.SetLocalRotation({rotation.x, rotation.y, 0});
    object.SetLocalScale({1, 1, 1});
}

float AvatarViewController::RotationZ() const
{
    return Normalised(Owner()->LocalRotation().z);
}

void AvatarViewController::RotateAvatar()
{
    // Each call takes one step off the rotation and wraps below zero: with steps of 15 and a full
    // turn of 360, 0 goes to 345 and 24 calls come back to 0.
    const Vec3 rotation = Owner()->LocalRotation();
    // Whole steps of 15 stay exact, so the saved angle is never cut short by a rounding error.
    Owner()->SetLocalRotation({rotation.x, rotation.y, Normalised(RotationZ() - AvatarConst::RotateAngleOnce)});
}

void AvatarViewController::ReverseAvatar()
{
    // Flips between 1 and -1. FixCoordinate compares with exactly -1, so the width must not take
    // any other value.
    Owner()->SetLocalScale({-Owner()->LocalScale().x, 1, 1});
}

void AvatarViewController::FixCoordinate(UserAvatarItem& avatarItem, bool isSelectToFront, bool isSelectToBack)
{
    const SceneObject& object = *Owner();
    avatarItem.x = object.LocalPosition().x;
    avatarItem.y = object.LocalPosition().y;
    avatarItem.angle = -RotationZ();
    avatarItem.reverseFlg = object.LocalScale().x == -1;
    // The front wins if both are asked for. With neither, the record keeps the depth it had, not
    // the temporary one of the object.
    if (isSelectToFront || isSelectToBack)
        avatarItem.z = isSelectToFront ? AvatarConst::MinZ : AvatarConst::MaxZ;
    // Has to come last, as it sorts by the depth that was just written.
    SortAvatarByZ();
}

// Gives the placed items the depths 1, 2, 3 and so on, times IntervalZ. If the third of three is
// sent to the front and MinZ lies below the others, it becomes 1 and they move to 2 and 3. Equal
// depths keep their list order.
void AvatarViewController::SortAvatarByZ()
{
    UserAvatarItemList room = avatarDataManager->GetEquipRoomAvatar();
    std::ranges::stable_sort(room, [](const UserAvatarItemPtr& a, const UserAvatarItemPtr& b) { return a->z < b->z; });
    // Only the local list is reordered; the depths go through the shared pointers into the records
    // themselves. The scene objects follow when their coordinates are next applied.
    for (std::size_t index = 0; index < room.size(); ++index)
        room[index]->z = static_cast<float>(index + 1) * AvatarConst::IntervalZ;
}

}

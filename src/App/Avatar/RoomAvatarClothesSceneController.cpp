/*
 * Lets the player arrange a room: place items, choose a background, move the two bodies, then
 * save. A thumbnail, a body button or a tap on a view sets movingAvatar and movingAvatarItem and
 * swaps the lists for the placement panel. Fix and Remove both finish in EndMoving, which clears
 * the pair and restores the screen. The item records come from avatarDataManager and are matched
 * to views by user item id, so a change to a record must also be passed to its view. Direct taps,
 * the show/hide switch and help work only while currentStatus is Select.
 */
#include "App/Avatar/RoomAvatarClothesSceneController.h"

#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Avatar/RoomPlacementControls.h"
#include "App/Common/Api/Request/AvatarRequests.h"
#include "App/Common/Avatar/AvatarConst.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/Common/UI/UI.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Avatar
{

namespace
{
using Category = Api::AvatarMst::Category;
using Common::Tutorial::FirstTutorialType;
namespace AvatarConst = Common::Avatar::AvatarConst;

constexpr Vec3 MyPlace{AvatarConst::DefaultMyPosX, AvatarConst::DefaultMyPosY, AvatarConst::DefaultMyPosZ};
constexpr Vec3 PartnerPlace{AvatarConst::DefaultPartnerPosX, AvatarConst::DefaultPartnerPosY,
                            AvatarConst::DefaultPartnerPosZ};

// Changes only the record: shown, at the given place, with no rotation. Callers follow it with
// SetAvatarCoordinate, without which the view would stay where it was.
void PlaceAt(UserAvatarItem& item, Vec3 place)
{
    item.hideFlg = false;
    std::tie(item.x, item.y, item.z) = std::tuple(place.x, place.y, place.z);
    item.angle = 0;
}

}

// True for either body, false for other items and for null. Bodies follow their own rules: they
// can't be mirrored, Remove hides them instead of putting them off, and Fix doesn't reopen a
// category list for them.
bool RoomAvatarClothesSceneController::IsBody(const UserAvatarItemPtr& item)
{
    return item && (item->IsCategory(Category::mav_01) || item->IsCategory(Category::pav_01));
}

// Start

Routine RoomAvatarClothesSceneController::Initialize()
{
    // Stays in force until the tutorial check calls back, so help, the show/hide switch and taps
    // on views do nothing while the room loads and fades in.
    currentStatus = Status::Initalize;
    switchUIScreenButtonA->Owner()->SetActive(false);
    switchUIScreenButtonB->Owner()->SetActive(true);
    co_await LoadDressUpData(Bind(this, &RoomAvatarClothesSceneController::ButtonAddListener),
                             Api::AvatarMst::Type::RoomAvatar);
    if (!isDataLoaded)
    {
        // Since this isn't Select, those same controls stay inert after a failed load.
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }
    SetUpCategoryButtons(*this, avatarDataManager->GetHaveCategoryCdList(Api::AvatarMst::Type::RoomAvatar),
                         Category::None);
    UpdatePlacementNum();
    // OnSelectPartnerAvatar would find no body to move in this case, so the button is disabled up
    // front.
    partnerAvatarButton->SetInteractable(avatarDataManager->GetEquipPartnerAvatarBody() != nullptr);

    // Started without waiting. The header, the fade-in and the tutorial check hang on the
    // callback, not on the end of this routine.
    StartRoutine(LoadAvatar(Bind(this, &RoomAvatarClothesSceneController::OnAvatarLoaded)));
    appSceneManager->SetLoadStartCoroutine(avatarDataManager.Get(), &AvatarDataManager::ReadRequest);
    systemSoundManager->PlayBgm(BgmSoundCd::Avatar);
}

void RoomAvatarClothesSceneController::OnAvatarLoaded()
{
    UpdateEquipRoomAvatarList();
    // Both bodies are named explicitly because UpdateEquipRoomAvatarList leaves the partner out
    // when no partner body is equipped.
    std::vector<Ref<AvatarViewController>> views{myAvatar, partnerAvatar};
    views.insert(views.end(), equipRoomAvatarList.begin(), equipRoomAvatarList.end());
    for (const Ref<AvatarViewController>& view : views)
    {
        // Binding each view into its own callback is how AvatarModeChange learns which one was
        // tapped.
        if (view)
            view->SetModeChangeInitialize(Bind(this, &RoomAvatarClothesSceneController::AvatarModeChange, view));
    }
    SetUpChrome(LocalizeKey::SceneTitle, Bind(this, &RoomAvatarClothesSceneController::OnClickHeaderBackButton),
                Bind(this, &RoomAvatarClothesSceneController::OnHelpButton));
    commonUIManager->FadeIn(Bind(this, &RoomAvatarClothesSceneController::StartTutorial));
}

void RoomAvatarClothesSceneController::StartTutorial()
{
    auto& tutorials = Resolve<Common::Tutorial::TutorialFirstInfoManager>();
    tutorials.ShowCheck(
        FirstTutorialType::AvatarRoom, Guard(this, [this, &tutorials] {
            // Set before the question of whether there is a tutorial, so both paths end with the
            // room usable. Without a tutorial, input is simply released here.
            currentStatus = Status::Select;
            if (!tutorials.IsWillShow())
                return commonUIManager->InputOK();
            textModal->SetupBegin(ButtonLayout::TwoN1P1,
                                  languageManager->LocalizeText(LocalizeKey::TutorialModalTitle));
            textModal->SetupViewContent(ModalSize::Middle, languageManager->Format(LocalizeKey::TutorialModalMessage,
                                                                                   AvatarConst::PlacementNumMax));
            // Both answers go through OnTutorialAnswered and are saved; only the right-hand
            // button, which passes true, opens the help afterwards.
            textModal->SetupNegativeButton(ButtonPos::Left,
                                           languageManager->LocalizeText(LocalizeKey::TutorialModalButtonSkip),
                                           Bind(this, &RoomAvatarClothesSceneController::OnTutorialAnswered, false));
            textModal->SetupPositiveButton(ButtonPos::Right,
                                           languageManager->LocalizeText(LocalizeKey::TutorialModalButtonLook),
                                           Bind(this, &RoomAvatarClothesSceneController::OnTutorialAnswered, true));
            textModal->Show();
        }));
}

void RoomAvatarClothesSceneController::OnTutorialAnswered(bool isLook)
{
    textModal->Close(Guard(this, [this, isLook] {
        // Input is blocked for the length of the save and released in its callback. Help opens
        // last, once the answer has been stored.
        commonUIManager->InputNG();
        Resolve<Common::Tutorial::TutorialFirstInfoManager>().Save(FirstTutorialType::AvatarRoom,
                                                                   Guard(this, [this, isLook] {
                                                                       commonUIManager->InputOK();
                                                                       if (isLook)
                                                                           OnHelpButton();
                                                                   }));
    }));
}

// The room's views

void RoomAvatarClothesSceneController::UpdateEquipRoomAvatarList()
{
    // Rebuilds the list from the scene itself: active children of itemsParent that have a view,
    // then the bodies. Views that were destroyed must already be detached from itemsParent, or
    // they would be collected again.
    equipRoomAvatarList.clear();
    for (const Ref<SceneObject>& child : itemsParent->Children())
    {
        const Ref<AvatarViewController> view = child->GetComponent<AvatarViewController>();
        // The background is its own view, and never moves.
        if (view && child->IsActive() && view != bgAvatar)
            equipRoomAvatarList.push_back(view);
    }
    // The search prevents a second entry when the walk above has already found a body. A body that
    // Remove has hidden fails the IsActive test there, and gets in through this call.
    const auto add = [this](const Ref<AvatarViewController>& view) {
        if (view && std::ranges::find(equipRoomAvatarList, view) == equipRoomAvatarList.end())
            equipRoomAvatarList.push_back(view);
    };
    add(myAvatar);
    if (avatarDataManager->GetEquipPartnerAvatarBody())
        add(partnerAvatar);
}

// Returns an empty reference when no listed view has the id, so callers must test the result or
// supply a fallback.
Ref<AvatarViewController> RoomAvatarClothesSceneController::ViewOf(std::int64_t userItemId) const
{
    const auto found = std::ranges::find_if(equipRoomAvatarList, [userItemId](const Ref<AvatarViewController>& view) {
        return view && view->Id() == userItemId;
    });
    return found == equipRoomAvatarList.end() ? Ref<AvatarViewController>() : *found;
}

// Gives back an active but empty view. The caller still has to give it an item, load its picture
// and bind AvatarModeChange, and must see that it gets into equipRoomAvatarList.
Ref<AvatarViewController> RoomAvatarClothesSceneController::CreateRoomItemView()
{
    const Ref<AvatarViewController> view = Instantiate(roomAvatarItemTemplate, itemsParent);
    view->Owner()->SetActive(true);
    return view;
}

// Turns on or off whether views answer a tap by being chosen for moving. The bodies are set
// directly because the list may lack the partner, and the background is skipped by id because it
// can't be moved.
void RoomAvatarClothesSceneController::SetModeChangeAll(bool isActive)
{
    const std::int64_t backgroundId = bgAvatar ? bgAvatar->Id() : 0;
    for (const Ref<AvatarViewController>& view : {myAvatar, partnerAvatar})
    {
        if (view)
            view->SetModeChange(isActive);
    }
    for (const Ref<AvatarViewController>& view : equipRoomAvatarList)
    {
        if (view && view->Id() != backgroundId)
            view->SetModeChange(isActive);
    }
}

// Copies position from record to view for everything listed. It is needed after any step that can
// alter more than one record, such as a change of depth.
void RoomAvatarClothesSceneController::ApplyCoordinates()
{
    for (const Ref<AvatarViewController>& view : equipRoomAvatarList)
        view->SetAvatarCoordinate(avatarDataManager->GetAvatarByUserItemId(view->Id()));
}

void RoomAvatarClothesSceneController::UpdatePlacementNum()
{
    placementNum->SetText(languageManager->Format(LocalizeKey::NumSeparator, avatarDataManager->GetPlacementNum(),
                                                  AvatarConst::PlacementNumMax));
}

// Choosing

void RoomAvatarClothesSceneController::ButtonAddListener(Ref<AvatarThumbnailController> avatarThumbnail)
{
    const UserAvatarItemPtr item =
        avatarDataManager->GetAvatarByUserItemId(avatarThumbnail->UserAvatarItem()->userItemId);
    // Decides once, when the cell is set up, which routine its taps start. Backgrounds are
    // exchanged on the spot, while other items go to the placement panel.
    const bool isBackground = item && item->IsCategory(Category::rav_01);
    avatarThumbnail->ThumbnailImageButton()->onClick.Add(Guard(this, [this, avatarThumbnail, isBackground] {
        // The cell may have been destroyed since the listener was added, because
        // PreDisplayChangeDestroyObject clears the list whenever placement begins.
        if (avatarThumbnail)
            StartRoutine(isBackground ? OnClickBgThumbnail(avatarThumbnail) : OnClickThumbnail(avatarThumbnail));
    }));
}

Routine RoomAvatarClothesSceneController::OnClickThumbnail(Ref<AvatarThumbnailController> avatarThumbnail)
{
    commonUIManager->InputNG();
    const UserAvatarItemPtr item =
        avatarDataManager->GetAvatarByUserItemId(avatarThumbnail->UserAvatarItem()->userItemId);
    if (!item)
        co_return commonUIManager->InputOK();
    // The limit stops only new items. With PlacementNumMax items placed, tapping an unplaced one
    // shows the message, but tapping a placed one has equipFlg set, skips this branch and can
    // still be moved.
    if (!item->equipFlg && avatarDataManager->GetPlacementNum() >= AvatarConst::PlacementNumMax)
    {
        textModal->ShowMessage(
            ModalSize::Small, languageManager->LocalizeText(LocalizeKey::PlacementMaxModalTitle),
            languageManager->Format(LocalizeKey::PlacementMaxModalMessage, AvatarConst::PlacementNumMax));
        co_return;
    }
    Ref<AvatarViewController> view;
    // An unplaced item gets a new view, loaded as an asset bundle if it is animated and as an
    // image otherwise. A placed item reuses the view it already has, so no second copy appears in
    // the room.
    if (!item->equipFlg)
    {
        view = CreateRoomItemView();
        view->EquipRoomAvatar(item);
        co_await (item->animationFlg ? view->LoadRoomAvatarAssetBundle(item->avatarItemCd)
                                     : view->LoadRoomAvatarImg(item->avatarItemCd));
        view->SetModeChangeInitialize(Bind(this, &RoomAvatarClothesSceneController::AvatarModeChange, view));
        // The new view mustn't answer taps as a choice while it is itself being placed.
        view->SetModeChange(false);
        equipRoomAvatarList.push_back(view);
    }
    else
        view = ViewOf(item->userItemId);
    if (!view)
        co_return commonUIManager->InputOK();
    // Must come before SetObjectForMoving, since it clears the move controller's
    // RoomItemTransform, which that call sets. It also destroys the tapped cell, so from here on
    // only the item looked up earlier is used.
    PreDisplayChangeDestroyObject();
    SwitchDispTransPanel(true);
    ShowMirrorButton(true);
    removeButton->SetInteractable(true);
    SetObjectForMoving(view);
    movingAvatarItem = item;
    UpdateFinishButton();
    commonUIManager->InputOK();
}

Routine RoomAvatarClothesSceneController::OnClickBgThumbnail(Ref<AvatarThumbnailController> avatarThumbnail)
{
    commonUIManager->InputNG();
    const UserAvatarItemPtr item =
        avatarDataManager->GetAvatarByUserItemId(avatarThumbnail->UserAvatarItem()->userItemId);
    // Works as a toggle: with background A equipped, tapping A takes it off, while tapping B puts
    // B on.
    if (item && item == avatarDataManager->GetEquipBgAvatar())
        co_await bgAvatar->PutOffBgAvatar(item);
    else if (item)
        co_await bgAvatar->EquipBgAvatar(item);
    // One tap can affect two cells, the old background's and the new one's, so every mark is read
    // again from the records.
    for (const Ref<AvatarThumbnailController>& cell : itemList)
    {
        const UserAvatarItemPtr shown =
            cell->UserAvatarItem() ? avatarDataManager->GetAvatarByUserItemId(cell->UserAvatarItem()->userItemId)
                                   : nullptr;
        cell->SwitchCheckMark(shown && shown->equipFlg);
    }
    co_await ShowThumbnailList(currItemCategoryCd, nullptr, true);
    UpdateFinishButton();
    commonUIManager->InputOK();
}

void RoomAvatarClothesSceneController::SelectBody(const Ref<AvatarViewController>& view, const UserAvatarItemPtr& body,
                                                  Vec3 place)
{
    itemList.clear();
    SwitchDispTransPanel(true);
    ShowMirrorButton(false);
    removeButton->SetInteractable(true);
    // A body that was removed earlier returns at its starting place. One that is still visible
    // keeps its position, so pressing the button doesn't undo an earlier move.
    if (body->hideFlg)
    {
        // The record comes first, because the view then takes its coordinates from it. Sorting by
        // depth follows once the new z is in place.
        PlaceAt(*body, place);
        view->SetAvatarCoordinate(body);
        view->SortAvatarByZ();
        view->Owner()->SetActive(true);
    }
    SetObjectForMoving(view);
    movingAvatarItem = body;
    UpdateFinishButton();
}

void RoomAvatarClothesSceneController::OnSelectMyAvatar()
{
    // Falls back on myAvatar when no listed view carries the body's id. Without an equipped body
    // the button does nothing.
    if (const UserAvatarItemPtr body = avatarDataManager->GetEquipMyAvatarBody())
        SelectBody(ViewOf(body->userItemId) ? ViewOf(body->userItemId) : myAvatar, body, MyPlace);
}

void RoomAvatarClothesSceneController::OnSelectPartnerAvatar()
{
    if (const UserAvatarItemPtr body = avatarDataManager->GetEquipPartnerAvatarBody())
        SelectBody(ViewOf(body->userItemId) ? ViewOf(body->userItemId) : partnerAvatar, body, PartnerPlace);
}

// Runs when a view in the room is tapped while the lists are hidden. It reaches the same placement
// state as a thumbnail does, but starts from the view and looks up the item.
void RoomAvatarClothesSceneController::AvatarModeChange(Ref<AvatarViewController> view)
{
    if (currentStatus != Status::Select || !view)
        return;
    SwitchDispTransPanel(true);
    const UserAvatarItemPtr item = avatarDataManager->GetAvatarByUserItemId(view->Id());
    ShowMirrorButton(!IsBody(item));
    removeButton->SetInteractable(true);
    // Turned off for all views so that a tap during placement can't switch to another item.
    // EndMoving turns it on again through UpdateUIPanelVisible.
    SetModeChangeAll(false);
    SetObjectForMoving(view);
    movingAvatarItem = item;
    switchUIScreenButtonA->Owner()->SetActive(false);
    switchUIScreenButtonB->Owner()->SetActive(false);
}

// Connects the view to both ways of moving it: taps on the room through avatarMoveController, and
// the view's own transController where it has one. Callers set movingAvatarItem themselves right
// after, as Fix and Remove need both.
void RoomAvatarClothesSceneController::SetObjectForMoving(const Ref<AvatarViewController>& view)
{
    if (avatarMoveController)
    {
        avatarMoveController->RoomItemTransform = view->Owner();
        if (view->transController)
        {
            view->transController->transPanel = transPanel;
            view->transController->Initialized(avatarMoveController->UICamera(),
                                               avatarMoveController->UntouchableRect());
        }
    }
    view->SetMovable(true);
    movingAvatar = view;
}

void RoomAvatarClothesSceneController::ShowMirrorButton(bool isAllowed)
{
    reverseButtonOnIcon->SetActive(isAllowed);
    reverseButtonOffIcon->SetActive(!isAllowed);
    reverseButton->SetInteractable(isAllowed);
}

void RoomAvatarClothesSceneController::PreDisplayChangeDestroyObject()
{
    if (avatarMoveController)
        avatarMoveController->RoomItemTransform = {};
    for (const Ref<SceneObject>& child : avatarListParent->Children())
    {
        Destroy(child);
        // Detached as well as destroyed, so a later walk over the parent's children doesn't meet
        // the old cell.
        child->SetParent({});
    }
    itemList.clear();
}

// Placement and lists exclude each other: every object here is switched one way or the other by
// the same flag, and the header and footer go with the lists.
void RoomAvatarClothesSceneController::SwitchDispTransPanel(bool isShow)
{
    categoryPanel->SetActive(!isShow);
    itemPanel->SetActive(!isShow);
    mainCanvasObject->SetActive(!isShow);
    transPanel->SetActive(isShow);
    movingFilter->SetActive(isShow);
    if (isShow)
        commonUIManager->HideHeaderFooter();
    else
        commonUIManager->ShowHeaderFooter({}, {.isFooterBgShow = false});
}

// The placement panel

void RoomAvatarClothesSceneController::OnClickToFront()
{
    // Only notes the wish; depth changes when Fix passes the flags to FixCoordinate. The two flags
    // are never both set, so after Front and then Back, Back counts.
    isSelectToFront = true;
    isSelectToBack = false;
}

void RoomAvatarClothesSceneController::OnClickToBack()
{
    isSelectToFront = false;
    isSelectToBack = true;
}

void RoomAvatarClothesSceneController::OnClickRotate()
{
    if (movingAvatar)
        movingAvatar->RotateAvatar();
}

void RoomAvatarClothesSceneController::OnClickReverse()
{
    if (movingAvatar)
        movingAvatar->ReverseAvatar();
}

void RoomAvatarClothesSceneController::OnClickInitialize()
{
    // A pending Front or Back is dropped too, otherwise Fix would still change the depth of an
    // item the player had just put back.
    isSelectToFront = isSelectToBack = false;
    if (movingAvatar && movingAvatarItem)
        movingAvatar->InitAvatarCoordinateBeforeMoving(*movingAvatarItem);
}

// Common end of Fix and Remove. A non-empty category reopens that item list; an empty one leaves
// the player at the category buttons.
void RoomAvatarClothesSceneController::EndMoving(const std::string& category)
{
    movingAvatarItem = nullptr;
    movingAvatar = {};
    isSelectToFront = isSelectToBack = false;
    PreDisplayChangeDestroyObject();
    UpdatePlacementNum();
    UpdateFinishButton();
    SwitchDispTransPanel(false);
    SwitchDispCategoryPanel(true);
    if (!category.empty())
        OnSelectCategory(category, true);
    // The item was chosen with the lists hidden, so that state is restored: header and lists off,
    // the show button on, views open to taps. It has to come last, because
    // SwitchDispTransPanel(false) has just shown the header and the panels.
    if (!isTouchable)
        UpdateUIPanelVisible(false);
}

void RoomAvatarClothesSceneController::OnClickFix()
{
    if (!movingAvatar || !movingAvatarItem)
        return;
    // Must run before ApplyCoordinates, which copies the records to the views and would otherwise
    // put the moved item back at its old place.
    movingAvatar->FixCoordinate(*movingAvatarItem, isSelectToFront, isSelectToBack);
    // Kept as a string of its own because EndMoving clears movingAvatarItem before it uses the
    // category.
    const std::string category = IsBody(movingAvatarItem) ? "" : movingAvatarItem->CategoryCd();
    movingAvatar->SetMovable(false);
    // The renumbered depths take effect on every view.
    ApplyCoordinates();
    EndMoving(category);
}

void RoomAvatarClothesSceneController::OnClickRemove()
{
    if (!movingAvatar || !movingAvatarItem)
        return;
    movingAvatar->SetMovable(false);
    if (IsBody(movingAvatarItem))
    {
        // Hiding leaves the body equipped, so its button can bring it back through SelectBody.
        // Other items are put off and leave the list, and need their thumbnail to return.
        movingAvatarItem->hideFlg = true;
        movingAvatar->Owner()->SetActive(false);
    }
    else
    {
        std::erase(equipRoomAvatarList, movingAvatar);
        movingAvatar->PutOffRoomAvatar(movingAvatarItem);
    }
    EndMoving("");
}

void RoomAvatarClothesSceneController::SetButtonVisible()
{
    // Ignored during placement, when the panel decides what is visible and EndMoving restores the
    // rest according to isTouchable.
    if (currentStatus != Status::Select || transPanel->IsActive())
        return;
    isTouchable = !isTouchable;
    UpdateUIPanelVisible(isTouchable);
}

void RoomAvatarClothesSceneController::UpdateUIPanelVisible(bool isVisible)
{
    uiPanel->SetActive(isVisible);
    if (isVisible)
        commonUIManager->ShowHeaderFooter({}, {.isFooterBgShow = false});
    else
        commonUIManager->HideHeaderFooter();
    switchUIScreenButtonA->Owner()->SetActive(!isVisible);
    switchUIScreenButtonB->Owner()->SetActive(isVisible);
    // Views can be tapped exactly when the lists are hidden. When isTouchable goes from true to
    // false, the lists disappear, button A replaces button B and the views start answering.
    SetModeChangeAll(!isVisible);
}

// Whole rooms

void RoomAvatarClothesSceneController::OnClickRestButton()
{
    // With nothing changed there is no reason to tear the room down and load it again.
    if (avatarDataManager->CheckChangeTempAvatarList())
        StartRoutine(BackToSavedRoom());
}

Routine RoomAvatarClothesSceneController::BackToSavedRoom()
{
    commonUIManager->InputNG();
    for (const Ref<AvatarViewController>& view : equipRoomAvatarList)
    {
        // The bodies belong to the scene and are kept for refilling below; the other views are
        // destroyed and made anew.
        if (view && view != myAvatar && view != partnerAvatar)
        {
            const Ref<SceneObject> object = view->Owner();
            Destroy(object);
            // Detaching matters here, because UpdateEquipRoomAvatarList further down collects the
            // children of itemsParent.
            object->SetParent({});
        }
    }
    equipRoomAvatarList.clear();
    // Everything after this reads the reset records, so it must come before the loop that fills
    // the views.
    avatarDataManager->ResetTempAvatarList();
    for (const UserAvatarItemPtr& item : avatarDataManager->tempUserAvatarItemList)
    {
        if (!item->equipFlg)
            continue;
        if (item->IsCategory(Category::mav_01) || item->IsCategory(Category::pav_01))
        {
            const Ref<AvatarViewController>& body = item->IsCategory(Category::mav_01) ? myAvatar : partnerAvatar;
            body->SetAvatarId(*item);
            body->SetAvatarCoordinate(item);
            body->SetMovable(false);
        }
        else if (item->IsCategory(Category::rav_01))
        {
            bgAvatar->SetAvatarId(*item);
            co_await bgAvatar->LoadBgAvatarImg(item->avatarItemCd);
        }
        else if (item->AvatarType() == Api::AvatarMst::Type::RoomAvatar)
        {
            // Not added to equipRoomAvatarList here: as an active child of itemsParent the view is
            // picked up by the rebuild after the loop.
            const Ref<AvatarViewController> view = CreateRoomItemView();
            view->SetAvatarId(*item);
            view->SetAvatarCoordinate(item);
            view->SetMovable(false);
            view->SetModeChangeInitialize(Bind(this, &RoomAvatarClothesSceneController::AvatarModeChange, view));
            co_await (item->animationFlg ? view->LoadRoomAvatarAssetBundle(item->avatarItemCd)
                                         : view->LoadRoomAvatarImg(item->avatarItemCd));
        }
    }
    UpdateEquipRoomAvatarList();
    ApplyCoordinates();
    for (const Ref<AvatarThumbnailController>& cell : itemList)
    {
        const auto owned =
            std::ranges::find_if(avatarDataManager->userAvatarItemList, [&](const UserAvatarItemPtr& item) {
                return cell->UserAvatarItem() && item->userItemId == cell->UserAvatarItem()->userItemId;
            });
        cell->SwitchCheckMark(owned != avatarDataManager->userAvatarItemList.end() && (*owned)->equipFlg);
    }
    // The rebuilt room answers taps as the old one did.
    SetModeChangeAll(!isTouchable);
    UpdatePlacementNum();
    UpdateFinishButton();
    commonUIManager->InputOK();
}

void RoomAvatarClothesSceneController::OnClickDefaultButton()
{
    StartRoutine(SetDefaultRoom());
}

Routine RoomAvatarClothesSceneController::SetDefaultRoom()
{
    commonUIManager->InputNG();
    // Walks a copy, so the loop doesn't depend on the member list staying unchanged while views
    // are put off.
    for (const Ref<AvatarViewController>& view : std::vector(equipRoomAvatarList))
    {
        const UserAvatarItemPtr item = avatarDataManager->GetAvatarByUserItemId(view->Id());
        if (!item)
            continue;
        // An empty room still has its bodies, so these go back to their starting places while
        // every other item is put off. The background isn't in this list and is handled after the
        // loop.
        if (IsBody(item))
        {
            const bool isMine = item->IsCategory(Category::mav_01);
            PlaceAt(*item, isMine ? MyPlace : PartnerPlace);
            const Ref<AvatarViewController>& body = isMine ? myAvatar : partnerAvatar;
            body->SetAvatarCoordinate(item);
            body->SetMovable(false);
            body->SortAvatarByZ();
        }
        else
            view->PutOffRoomAvatar(item);
    }
    const UserAvatarItemPtr background = avatarDataManager->GetAvatarByUserItemId(bgAvatar->Id());
    co_await bgAvatar->PutOffBgAvatar(background);
    UpdateEquipRoomAvatarList();
    ApplyCoordinates();
    // Marks go by IsInitEquip and not by equipFlg, unlike in BackToSavedRoom, so the cells show
    // the default set.
    for (const Ref<AvatarThumbnailController>& cell : itemList)
        cell->SwitchCheckMark(cell->UserAvatarItem() && cell->UserAvatarItem()->IsInitEquip());
    UpdatePlacementNum();
    UpdateFinishButton();
    commonUIManager->InputOK();
}

// Saving and leaving

void RoomAvatarClothesSceneController::OnClickFinishButton()
{
    coverObject->SetActive(true);
    StartRoutine(FinishChangeAvatar());
}

Routine RoomAvatarClothesSceneController::FinishChangeAvatar()
{
    commonUIManager->InputNG();
    co_await OnSaveAvatar();
    // Checked before anything is hidden. After a failed save the lists are still in place when
    // AbandonFinish takes over, and the finish panel is not shown.
    if (!IsSaveSucceeded())
        co_return AbandonFinish();
    categoryPanel->SetActive(false);
    mainCanvasObject->SetActive(false);
    co_await ShowFinishPanel({}, avatarDataManager->SelectedCharaCode(),
                             HardCodeVoiceKind::Avatar_RoomAvatar_OutfitChanged);
}

void RoomAvatarClothesSceneController::OnClickBackButton()
{
    // The cells go before the category buttons return, and the move controller lets go of its
    // target as well.
    PreDisplayChangeDestroyObject();
    SwitchDispCategoryPanel(true);
}

void RoomAvatarClothesSceneController::OnHelpButton()
{
    // Also reached from the tutorial's look button, which works because StartTutorial sets Select
    // before it shows the question.
    if (currentStatus == Status::Select)
        ShowHelp("TUTORIAL_ROOM_AVATAR_URL", LocalizeKey::HelpModalTitle);
}

void RoomAvatarClothesSceneController::OnClickHeaderBackButton()
{
    ConfirmLeaving(Bind(this, &RoomAvatarClothesSceneController::OnClickHeaderBackButton));
}

}

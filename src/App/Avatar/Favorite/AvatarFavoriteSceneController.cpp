/*
 * Drives the favourite outfits screen: a paged list of slots, a delete mode with ticks, and the
 * buying of further slots. Init fetches the list, brings the picture files in line with it,
 * photographs the current avatar as the working picture and then builds the first page. Clicks on
 * a cell either open the slot menu or tick the cell, depending on isDeleteMode. After a successful
 * change the code calls ReadList and then SetFavoriteList, since the page is drawn from the
 * avatarFavoriteList member. deleteSelectCount has to match the ticks on the current page, so
 * whatever clears the ticks resets it too.
 */
#include "App/Avatar/Favorite/AvatarFavoriteSceneController.h"

#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Avatar/AvatarShopItemPurchase.h"
#include "App/Avatar/Favorite/AvatarFavoriteModals.h"
#include "App/Common/Api/Request/AvatarRequests.h"
#include "App/Common/Avatar/AvatarConst.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/BuyItemModal/ShopBuyItemModalControllers.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/Render/RenderLayers.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/SceneManager/AppSceneManager.h"

#include <filesystem>

namespace App::Avatar
{

namespace
{
namespace AvatarConst = Common::Avatar::AvatarConst;
const std::vector<Package> ItemPackage{Package::TextureItem};
// Indexes of the two faces of a cell's tick toggle.
constexpr int Unticked = 0;
constexpr int Ticked = 1;
}

// The cell

void AvatarFavoriteItemCell::Setup(int favoriteNo, const std::string& favoriteName, bool isFavorite, TexturePtr texture,
                                   Action onClick)
{
    FavoriteNo = favoriteNo;
    // Set before SetCheckMarkView below, which decides by it whether the cell may have a tick at
    // all.
    CanDelete = isFavorite;
    // Without a texture the template's picture stays, and a filled slot still shows it: visibility
    // follows isFavorite, not the texture.
    if (texture)
        favoriteImage->SetTexture(texture);
    cellButton->onClick.Set(std::move(onClick));
    SetCheckMarkView(false, false);
    favoriteImage->Owner()->SetActive(isFavorite);
    emptyFavoriteImage->SetActive(!isFavorite);
    SetFavoriteNameText(isFavorite ? favoriteName : "");
}

void AvatarFavoriteItemCell::SetFavoriteNameText(const std::string& name)
{
    favoriteNameText->SetText(name);
}

void AvatarFavoriteItemCell::SetCheckMarkView(bool isCheck, bool isView)
{
    // An empty slot has nothing to delete, so its tick stays hidden whatever is asked for.
    if (!CanDelete)
        return checkMarkToggle->Owner()->SetActive(false);
    IsCheckMark = isCheck;
    checkMarkToggle->SetIndex(isCheck ? Ticked : Unticked);
    checkMarkToggle->Owner()->SetActive(isView);
}

void AvatarFavoriteItemCell::ChangeCheckMark()
{
    // Does not look at CanDelete; the caller has to rule out empty slots first, as OnCellClick
    // does.
    IsCheckMark = !IsCheckMark;
    checkMarkToggle->SetIndex(IsCheckMark ? Ticked : Unticked);
}

void AvatarFavoriteItemCell::SetCheckMark(bool isCheck)
{
    if (!CanDelete)
        return checkMarkToggle->Owner()->SetActive(false);
    // Unlike SetCheckMarkView, this leaves the visibility of a filled slot's tick as it is.
    IsCheckMark = isCheck;
    checkMarkToggle->SetIndex(isCheck ? Ticked : Unticked);
}

// Start

Routine AvatarFavoriteSceneController::Init()
{
    // The template is hidden; SetFavoriteList activates the copies it makes of it.
    avatarFavoriteItemCellBase->Owner()->SetActive(false);
    commonUIManager->InputNG();
    co_await appSceneManager->UnloadScenes();
    AvatarSceneBaseController::Init({}, false, true);
    co_await avatarResourceLoadManager->LoadResource();
    co_await packageDataManager->LoadPackageCoroutine(ItemPackage, {.isAutoUnload = true});
    packageDataManager->UnloadPackage(ItemPackage, /*isQueue=*/true);

    Api::AvatarFavoriteListRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.

    // Needed before anything below: the purchase reads userStatus, and UseOutfit looks items up in
    // avatarMst.
    avatarDataManager->SetUserStatus(apiRequestManager->Get<Api::UserStatus>());
    avatarDataManager->SetAvatarMst(apiRequestManager->Get<Api::AvatarMst>());
    // Has to come before DeleteNotUseCapture, which keeps only the pictures named by this list.
    // With the list still empty it would remove every slot's picture.
    ReadList();
    DeleteNotUseCapture();
    // ReadList assigns into this same member, so its address keeps leading to the current list
    // after a reload.
    purchaseShopCoordinate = AvatarShopItemPurchase(*apiRequestManager, AvatarConst::CoordinateItemCd,
                                                    *avatarDataManager->userStatus, &avatarFavoriteList);
    // Not an error for the screen: the list still works, and OnClickFavoritePlus shows its message
    // instead of the purchase dialog.
    if (!purchaseShopCoordinate)
        Log::Warning("The shop sells no outfit slots: there is no '{}'", AvatarConst::CoordinateItemCd);
    else
    {
        avatarDataManager->SetCoordinateInfo(purchaseShopCoordinate->itemOfShopItem);
        if (const auto items = packageDataManager->FindPackage<Common::ResourceDataRequest::PackageTextureItem>())
            co_await items->LoadThumbnail(
                [this](TexturePtr texture) {
                    // Checked again because the callback may run after a wait.
                    if (purchaseShopCoordinate)
                        purchaseShopCoordinate->thumbnailTexture = std::move(texture);
                },
                apiRequestManager->Get<Api::ItemMst>().GetImageFilename(
                    purchaseShopCoordinate->itemOfShopItem.item_cd));
    }
    if (!SetAvatarData())
        co_return;
    // Missing slot pictures come first, because making them puts other outfits on the stage for a
    // while. The user's own avatar is loaded after that, so the working picture taken next shows
    // the current outfit.
    co_await RestoreAvatarRoomThumbnail();
    co_await LoadAvatar();

    CreateTempCaptureImage();
    // The avatars were needed only for the pictures; the list itself shows image files.
    ClearAvatarAll();
    pageIndex = 0;
    SetFavoriteList();
    SetDeleteModeToggle();
    SetDeleteButton();
    nextButton->onClick.Add(Bind(this, &AvatarFavoriteSceneController::OnClickNextButton));
    prevButton->onClick.Add(Bind(this, &AvatarFavoriteSceneController::OnClickPrevButton));
    headerController->SetUpHeaderUI(languageManager->LocalizeText("AVATAR_FAVORITE_TITLE"),
                                    {.helpCb = Bind(this, &AvatarFavoriteSceneController::OnHelpButton)});
    footerController->SetUp(FooterTab::None);
    commonUIManager->ShowHeaderFooter();
    // Answers the InputNG at the top of Init, once the fade is over.
    commonUIManager->FadeIn(Guard(this, [this] { commonUIManager->InputOK(); }));
    systemSoundManager->PlayBgm(BgmSoundCd::Avatar);
}

void AvatarFavoriteSceneController::ReadList()
{
    avatarFavoriteList = apiRequestManager->Get<Api::AvatarFavoriteList>();
}

// The list

int AvatarFavoriteSceneController::GetFavoriteListViewCount(const Api::AvatarFavoriteList& list)
{
    const int slots = static_cast<int>(list.favorite_name_list.size());
    // The offer to buy a slot takes up one more place while the limit is not reached. With 5 slots
    // and maxima of 5 and 10 the count is 6; with 10 slots and both maxima at 10 it is 10.
    return slots + (list.room_coordinate_max < list.limit_coordinate_max ? 1 : 0);
}

int AvatarFavoriteSceneController::LastPage(const Api::AvatarFavoriteList& list)
{
    // Pages count from 0. If a page held 6, then 6 places give 5 / 6 = 0 and 7 give 6 / 6 = 1. The
    // max keeps an empty list at page 0 instead of dividing -1.
    return std::max(GetFavoriteListViewCount(list) - 1, 0) / MaxPageViewFavorite;
}

void AvatarFavoriteSceneController::SetFavoriteList()
{
    // The page is rebuilt from nothing, so ticks of the old cells are lost and callers in delete
    // mode have to show the marks again.
    for (auto cell = createObjList.rbegin(); cell != createObjList.rend(); ++cell)
    {
        if (*cell)
            Destroy((*cell)->Owner());
    }
    createObjList.clear();
    const int last = LastPage(avatarFavoriteList);
    // A reloaded list may have fewer pages than the one pageIndex was chosen for.
    pageIndex = std::clamp(pageIndex, 0, last);
    prevButton->SetInteractable(pageIndex > 0);
    nextButton->SetInteractable(pageIndex < last);
    // The user sees pages counted from 1.
    pageText->SetText(languageManager->Format("AVATAR_FAVORITE_PAGE_TEXT", pageIndex + 1, last + 1));

    const auto& names = avatarFavoriteList.favorite_name_list;
    const std::size_t first = static_cast<std::size_t>(pageIndex) * MaxPageViewFavorite;
    // Covers the names of this page alone. With 13 names and 6 to a page, page 1 runs from 6 to 11
    // and page 2 holds just 12.
    for (std::size_t index = first; index < std::min(first + MaxPageViewFavorite, names.size()); ++index)
    {
        const Ref<AvatarFavoriteItemCell> cell = Instantiate(avatarFavoriteItemCellBase, avatarFavoriteItemParent);
        cell->Owner()->SetActive(true);
        cell->Owner()->SetName(fmt::format("Slot{}", names[index].favorite_no));
        createObjList.push_back(cell);
        // favorite_name_list has an entry for empty slots too, while an outfit is found only for
        // filled ones. No outfit therefore means an empty slot, which gets id 0, no picture and
        // IsNew set.
        const auto* saved = avatarFavoriteList.GetFavoriteAvatar(names[index].favorite_no);
        const int id = saved ? saved->user_avatar_favorite_id : 0;
        const TexturePtr texture = saved ? AvatarCaptureController::LoadFavoriteImage(id) : nullptr;
        const AvatarFavoriteInfo info(id, names[index].favorite_no, names[index].favorite_name, saved == nullptr);
        // The click keeps its own copy of the info, as the loop's variables are gone by then.
        cell->Setup(info.FavoriteNo, info.FavoriteName, saved != nullptr, texture,
                    Guard(this, [this, cell, info] { OnCellClick(cell, info); }));
    }
    // Filled slots against the slots the user owns, such as 3/5.
    favoriteCountText->SetText(
        fmt::format("{}/{}", avatarFavoriteList.favorite_avatar_list.size(), avatarFavoriteList.room_coordinate_max));
    const bool canBuy = avatarFavoriteList.room_coordinate_max < avatarFavoriteList.limit_coordinate_max;
    // The button needs a free place on the page, so full pages do not show it. If a page held 6
    // and there were 6 slots, GetFavoriteListViewCount gives 7, and the button stands alone on a
    // second page.
    buyButton->SetActive(createObjList.size() <= MaxPageViewFavorite - 1 && canBuy);
    // Moved to the end so that it follows the cells just made.
    if (buyButton->IsActive())
        buyButton->SetAsLastSibling();
}

void AvatarFavoriteSceneController::OnCellClick(Ref<AvatarFavoriteItemCell> cell, AvatarFavoriteInfo info)
{
    // Outside delete mode a click opens the slot's menu; the rest of the method deals with
    // ticking.
    if (!isDeleteMode)
        return ViewFavoriteMenuModal(std::move(info));
    if (!cell || !cell->CanDelete)
        return;
    cell->ChangeCheckMark();
    // Must follow ChangeCheckMark, because it counts by the new state: ticking adds one, unticking
    // takes one away.
    deleteSelectCount += cell->IsCheckMark ? 1 : -1;
    SetDeleteButton();
}

void AvatarFavoriteSceneController::OnClickPrevButton()
{
    pageIndex = std::clamp(pageIndex - 1, 0, LastPage(avatarFavoriteList));
    SetFavoriteList();
    scrollRect->SetVerticalNormalizedPosition(DefaultScrollPosition);
    // The rebuilt page is seen fresh: in delete mode its marks show, all unticked, and nothing counts as chosen.
    deleteSelectCount = 0;
    SetDeleteButton();
    SetAllCheckMarkView(isDeleteMode);
}

void AvatarFavoriteSceneController::OnClickNextButton()
{
    // Clamped, so a click on the last page stays there.
    pageIndex = std::clamp(pageIndex + 1, 0, LastPage(avatarFavoriteList));
    SetFavoriteList();
    scrollRect->SetVerticalNormalizedPosition(DefaultScrollPosition);
    // Ticks do not carry over to another page, because FavoriteDeleteApi looks only at the cells
    // that exist now.
    deleteSelectCount = 0;
    SetDeleteButton();
    SetAllCheckMarkView(isDeleteMode);
}

void AvatarFavoriteSceneController::SetDeleteModeToggle()
{
    deleteModeChangeButtonToggle->SetIndex(isDeleteMode ? 1 : 0);
    bottomUiToggle->SetIndex(isDeleteMode ? 1 : 0);
}

void AvatarFavoriteSceneController::SetDeleteButton()
{
    // With nothing ticked there is nothing to delete, so the button is disabled at 0.
    deleteButton->SetInteractable(deleteSelectCount > 0);
}

// Clears the ticks as well as showing or hiding them, so deleteSelectCount has to be 0 alongside
// it.
void AvatarFavoriteSceneController::SetAllCheckMarkView(bool isView)
{
    for (auto cell = createObjList.rbegin(); cell != createObjList.rend(); ++cell)
        (*cell)->SetCheckMarkView(false, isView);
}

// Changes the ticks but not whether they are shown, which suits a cancelled deletion that stays in
// delete mode.
void AvatarFavoriteSceneController::SetAllCheckMark(bool isCheck)
{
    for (auto cell = createObjList.rbegin(); cell != createObjList.rend(); ++cell)
        (*cell)->SetCheckMark(isCheck);
}

// The pictures

void AvatarFavoriteSceneController::DeleteNotUseCapture()
{
    const std::filesystem::path folder = AvatarCaptureController::GetSaveDirectory();
    std::error_code error;
    // With the error_code form a missing folder gives false instead of an exception, and there is
    // nothing to tidy.
    if (!std::filesystem::is_directory(folder, error))
        return;
    // The working picture belongs to no slot, so it has to be listed by hand to survive.
    std::vector<std::filesystem::path> kept{AvatarCaptureController::GetTempSavePath()};
    for (const auto& saved : avatarFavoriteList.favorite_avatar_list)
        kept.push_back(AvatarCaptureController::GetSavePath(saved.user_avatar_favorite_id));
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        // Paths compare by their text, so a kept path must be written with the same folder as
        // GetSaveDirectory returns, or its file would be removed. Subfolders are left alone.
        if (entry.is_regular_file(error) && std::ranges::find(kept, entry.path()) == kept.end())
            std::filesystem::remove(entry.path(), error);
    }
}

// Makes a saved outfit the current one in avatarDataManager, replacing the owned list, the editing
// list and the character. A caller that wants it only for a while has to put the old values back.
void AvatarFavoriteSceneController::UseOutfit(const Api::AvatarFavoriteList::FavoriteInfo& outfit)
{
    UserAvatarItemList owned;
    UserAvatarItemList editing;
    for (const Api::AvatarList::AvatarInfo& record : outfit.equip_avatar_list)
    {
        const auto* master = avatarDataManager->avatarMst.GetByAvatarItemCd(record.avatar_item_cd);
        // The item is still added, with a null master.
        if (!master)
            Log::Warning("A saved outfit holds '{}', which the catalogue lacks", record.avatar_item_cd);
        owned.push_back(UserAvatarItem::Owned(record, master));
        // The editing list gets clones, so the two lists do not share item objects.
        editing.push_back(owned.back()->Clone());
    }
    avatarDataManager->userAvatarItemList = std::move(owned);
    avatarDataManager->tempUserAvatarItemList = std::move(editing);
    avatarDataManager->userStatus->avatar_chara_cd = outfit.selected_chara;
}

Routine AvatarFavoriteSceneController::RestoreAvatarRoomThumbnail()
{
    // UseOutfit overwrites this shared state, so it is held here for the time of the pictures. It
    // swaps in new lists rather than altering the items, which leaves these copies intact.
    const UserAvatarItemList owned = avatarDataManager->userAvatarItemList;
    const UserAvatarItemList editing = avatarDataManager->tempUserAvatarItemList;
    const std::string charaCd = avatarDataManager->userStatus->avatar_chara_cd;
    for (const auto& outfit : avatarFavoriteList.favorite_avatar_list)
    {
        // Pictures are local files, so a slot in the list can lack one; those that exist are not
        // taken again.
        if (AvatarCaptureController::Exists(outfit.user_avatar_favorite_id))
            continue;
        UseOutfit(outfit);
        co_await LoadAvatar();
        // Lets one frame pass between loading the avatar and taking its picture.
        co_await NextFrame();
        CreateCaptureImage(outfit.user_avatar_favorite_id);
        ClearAvatarAll();
        // Put back after each outfit, so no other outfit stays current once the loop ends.
        avatarDataManager->userAvatarItemList = owned;
        avatarDataManager->tempUserAvatarItemList = editing;
        avatarDataManager->userStatus->avatar_chara_cd = charaCd;
    }
}

void AvatarFavoriteSceneController::Photograph(const std::string& fileName)
{
    for (const Ref<AvatarViewController>& view : {myAvatar, partnerAvatar})
    {
        // Either view may be unset, for instance when there is no partner.
        if (view)
            view->OpenEyes();
    }
    // The items are on the preview layer just for the shot. Both layer changes have to enclose
    // CreateFavoriteImage, and the second returns them to the default layer.
    itemsParent->SetLayer(RenderLayers::Named(PreviewLayerName), true);
    favoriteCaptureController->CreateFavoriteImage(fileName);
    itemsParent->SetLayer(RenderLayers::Default, true);
}

void AvatarFavoriteSceneController::CreateTempCaptureImage()
{
    Photograph(AvatarCaptureController::TEMP_TEX_NAME);
}

void AvatarFavoriteSceneController::CreateCaptureImage(int favoriteId)
{
    // The file name is the bare id, so favourite 12 is stored under "12".
    Photograph(std::to_string(favoriteId));
}

void AvatarFavoriteSceneController::ClearAvatarAll()
{
    for (const Ref<SceneObject>& child : itemsParent->Children())
    {
        // The background and the camera belong to the stage.
        if (child == bgAvatar->Owner() || child->GetComponent<Camera>())
            continue;
        // Detaching the object as well takes it out of itemsParent whenever the destruction itself
        // happens.
        Destroy(child);
        child->SetParent({});
    }
    roomAvatarList.clear();
}

// The slot menu and its dialogs

void AvatarFavoriteSceneController::ViewFavoriteMenuModal(AvatarFavoriteInfo info)
{
    // The back action is this very method, so going back from the confirmation reopens the menu
    // for the same slot.
    favoriteMenuModalController->SetupToShow(info,
                                             Bind(this, &AvatarFavoriteSceneController::OnClickEditFavoriteNameButton),
                                             Bind(this, &AvatarFavoriteSceneController::MenuComplete),
                                             Bind(this, &AvatarFavoriteSceneController::ViewFavoriteMenuModal),
                                             Bind(this, &AvatarFavoriteSceneController::ChangeAvatar));
}

void AvatarFavoriteSceneController::MenuComplete()
{
    // Read first: SetFavoriteList draws from the member and would otherwise show the state before
    // the action.
    ReadList();
    SetFavoriteList();
}

void AvatarFavoriteSceneController::OnClickEditFavoriteNameButton(AvatarFavoriteInfo info)
{
    // Cancelling returns to the slot menu with the info unchanged.
    favoriteNameEditModal->SetupToShow(info,
                                       Bind(this, &AvatarFavoriteSceneController::OnClickFavoriteNameEditOkButton),
                                       Bind(this, &AvatarFavoriteSceneController::ViewFavoriteMenuModal));
}

void AvatarFavoriteSceneController::OnClickFavoriteNameEditOkButton(std::string name, AvatarFavoriteInfo info)
{
    StartRoutine(SaveFavoriteName(std::move(name), std::move(info)));
}

// Sends the new name and ends in one of three ways: success reopens the slot menu, a recoverable
// error shows its message and then the name dialog again, and another failure leaves the dialog as
// it is.
Routine AvatarFavoriteSceneController::SaveFavoriteName(std::string name, AvatarFavoriteInfo info)
{
    commonUIManager->InputNG();
    Api::AvatarFavoriteSavenameRequest request;
    co_await request.Request(info.FavoriteNo, name);
    if (request.IsSucceeded())
    {
        // Changed before the closure below copies info, so the reopened menu shows the new name.
        info.FavoriteName = name;
        favoriteNameEditModal->Close(Guard(this, [this, info] {
            ReadList();
            SetFavoriteList();
            ViewFavoriteMenuModal(info);
        }));
        commonUIManager->InputOK();
        co_return;
    }
    if (request.IsRecoverable())
    {
        // Taken out as a string, because the callback may run after the request has gone out of
        // scope.
        const std::string message = request.ErrorMessage();
        favoriteNameEditModal->Close(Guard(this, [this, info, message] {
            // info still has the old name here. If "A" was to become "B" and was refused, the name
            // dialog opens again with "A".
            textModal->SetupBegin(
                ButtonLayout::None, languageManager->LocalizeText("AVATAR_FAVORITE_EDIT_NAME_MODAL_ERROR_TITLE"),
                {.showCloseButton = true,
                 .closeEndAction = Guard(this, [this, info] { OnClickEditFavoriteNameButton(info); })});
            textModal->SetupViewContent(ModalSize::Small, message);
            textModal->Show();
        }));
    }
    // Any other failure leaves the name dialog open behind the error notice.
    commonUIManager->InputOK();
}

void AvatarFavoriteSceneController::ChangeAvatar(int favoriteNo, Action onFinish)
{
    StartRoutine(SaveAvatar(favoriteNo, std::move(onFinish)));
}

// Wears a slot's outfit: makes it current, loads it, takes the working picture and saves. onFinish
// runs only if the save succeeded, and it is what lets the confirmation dialog close and report.
Routine AvatarFavoriteSceneController::SaveAvatar(int favoriteNo, Action onFinish)
{
    const auto* outfit = avatarFavoriteList.GetFavoriteAvatar(favoriteNo);
    if (!outfit)
    {
        // The confirmation called InputNG before starting this, so leaving early has to answer it.
        commonUIManager->InputOK();
        co_return;
    }
    UseOutfit(*outfit);
    SceneType = Api::AvatarMst::Type::RoomAvatar;
    // The picture is taken through the callback of the load, so the working picture matches the
    // outfit being worn.
    co_await LoadAvatar(Bind(this, &AvatarFavoriteSceneController::CreateTempCaptureImage));
    co_await OnSaveAvatar();
    // Done before the result is checked, so the stage is emptied on failure as well.
    ClearAvatarAll();
    // A refused outfit was not worn: the error notice takes over, and there is nothing to tell.
    if (!IsSaveSucceeded())
    {
        commonUIManager->InputOK();
        co_return;
    }
    if (onFinish)
        onFinish();
}

// Delete mode

void AvatarFavoriteSceneController::OnClickDeleteModeOnButton()
{
    // The count needs no reset here, as leaving delete mode has already set it to 0.
    SetAllCheckMarkView(true);
    isDeleteMode = true;
    SetDeleteModeToggle();
}

void AvatarFavoriteSceneController::OnClickDeleteModeOffButton()
{
    deleteSelectCount = 0;
    SetDeleteButton();
    // Hides the marks and unticks them, matching the count set to 0 above.
    SetAllCheckMarkView(false);
    isDeleteMode = false;
    SetDeleteModeToggle();
}

void AvatarFavoriteSceneController::OnClickDeleteButton()
{
    textModal->SetupBegin(ButtonLayout::TwoN1P1,
                          languageManager->LocalizeText("AVATAR_FAVORITE_DELETE_CONFIRM_MODAL_TITLE"));
    textModal->SetupViewContent(ModalSize::Small,
                                languageManager->LocalizeText("AVATAR_FAVORITE_DELETE_CONFIRM_MODAL_MESSAGE"));
    textModal->SetupPositiveButton(
        ButtonPos::Right, languageManager->LocalizeText("AVATAR_FAVORITE_DELETE_CONFIRM_MODAL_POSITIVE_BUTTON_TEXT"),
        Guard(this, [this] {
            // The request starts once the question has closed, and the completion message then
            // reuses the same textModal.
            textModal->Close(Guard(this, [this] {
                StartRoutine(FavoriteDeleteApi(Bind(this, &AvatarFavoriteSceneController::ShowDeleteComplete)));
            }));
        }));
    textModal->SetupNegativeButton(
        ButtonPos::Left, languageManager->LocalizeText("AVATAR_FAVORITE_DELETE_CONFIRM_MODAL_NEGATIVE_BUTTON_TEXT"),
        Guard(this, [this] {
            // Refusing drops the selection but stays in delete mode, with the empty marks still
            // shown.
            SetAllCheckMark(false);
            deleteSelectCount = 0;
            SetDeleteButton();
            textModal->Close();
        }));
    textModal->Show();
}

Routine AvatarFavoriteSceneController::FavoriteDeleteApi(Action onFinish)
{
    std::vector<int> slots;
    // Walks the cells backwards, so ticked slots 2 and 5 are sent as 5, 2.
    for (auto cell = createObjList.rbegin(); cell != createObjList.rend(); ++cell)
    {
        if ((*cell)->IsCheckMark)
            slots.push_back((*cell)->FavoriteNo);
    }
    // No request is sent for an empty selection, and onFinish does not run.
    if (slots.empty())
        co_return;
    Api::AvatarFavoriteDeleteRequest request;
    co_await request.Request(slots);
    // After a failure the ticks and the count stay as they were.
    if (request.IsSucceeded() && onFinish)
        onFinish();
}

void AvatarFavoriteSceneController::ShowDeleteComplete()
{
    textModal->SetupBegin(ButtonLayout::OneP1,
                          languageManager->LocalizeText("AVATAR_FAVORITE_DELETE_COMPLETE_MODAL_TITLE"));
    textModal->SetupViewContent(ModalSize::Small,
                                languageManager->LocalizeText("AVATAR_FAVORITE_DELETE_COMPLETE_MODAL_MESSAGE"));
    textModal->SetupPositiveButton(ButtonPos::Center, languageManager->LocalizeText("DECIDE"), Guard(this, [this] {
                                       textModal->Close(Guard(this, [this] {
                                           deleteSelectCount = 0;
                                           SetDeleteButton();
                                           ReadList();
                                           SetFavoriteList();
                                           // Has to come last: the rebuilt cells start with their
                                           // marks hidden, while delete mode is still on.
                                           SetAllCheckMarkView(true);
                                       }));
                                   }));
    textModal->Show();
}

// Buying slots

void AvatarFavoriteSceneController::OnClickFavoritePlus()
{
    // In delete mode the button is ignored, so a purchase cannot begin in the middle of a
    // selection.
    if (isDeleteMode)
        return;
    // Needs both room below the limit and an item in the shop; lacking either, the message below
    // is shown.
    if (avatarFavoriteList.room_coordinate_max < avatarFavoriteList.limit_coordinate_max && purchaseShopCoordinate)
    {
        confirmShopBuyItemModalController->Init(
            *purchaseShopCoordinate, {.finishCallback = Bind(this, &AvatarFavoriteSceneController::BoughtCoordinate)});
        confirmShopBuyItemModalController->Show();
        return;
    }
    textModal->SetupBegin(ButtonLayout::OneP1, languageManager->LocalizeText("AVATAR_FAVORITE_BUY_MODAL_ERROR_TITLE"));
    textModal->SetupViewContent(ModalSize::Small,
                                languageManager->LocalizeText("AVATAR_FAVORITE_BUY_MODAL_ERROR_MESSAGE"));
    textModal->SetupPositiveButton(ButtonPos::Center, languageManager->LocalizeText("DECIDE"));
    textModal->Show();
}

void AvatarFavoriteSceneController::BoughtCoordinate(const Api::ShopBuyItem& result)
{
    // Leaves delete mode before the reload, whose rebuilt cells come with hidden marks.
    OnClickDeleteModeOffButton();
    StartRoutine(ReloadFavoriteList());
    if (purchaseShopCoordinate)
    {
        // purchaseShopCoordinate is made once in Init and used for every purchase dialog, so the
        // new balances are written into it. Without this the next purchase would start from the
        // old points.
        auto& status = purchaseShopCoordinate->purchaseUserStatus.userStatus;
        status.point = result.point;
        status.point_free = result.point_free;
        status.point_purchased = result.point_purchased;
    }
}

Routine AvatarFavoriteSceneController::ReloadFavoriteList()
{
    // Asks the server again, because the purchase has changed how many slots there are.
    Api::AvatarFavoriteListRequest request;
    co_await request.Request();
    // The old list stays on the screen if the request fails.
    if (!request.IsSucceeded())
        co_return;
    ReadList();
    SetFavoriteList();
}

void AvatarFavoriteSceneController::OnHelpButton()
{
    basicWebViewModal->ShowSitePage("TUTORIAL_AVATAR_FAVORITE_URL", "AVATAR_FAVORITE_HELP_MODAL_TITLE");
}

}

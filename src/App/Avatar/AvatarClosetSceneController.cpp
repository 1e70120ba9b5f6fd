/*
 * Runs the closet from loading to purchase. Initialize loads the player's avatars, spreads them
 * over the tabs by type, sorts them and fades in; the buttons that check the status answer only
 * once the tutorial step has set it to Select. Each tab has its own sort type and label in two
 * parallel lists, while tabIndex, sortType and sortValue mirror the tab in use. A view's
 * GridDataSource holds the tab's complete list, and filtering works from that. A failed avatar
 * request sets the status to End, which leaves those buttons without effect.
 */
#include "App/Avatar/AvatarClosetSceneController.h"

#include "App/Avatar/AvatarFirstTutorial.h"
#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Avatar/AvatarShopItemPurchase.h"
#include "App/Avatar/ClosetPagingGridViewController.h"
#include "App/Common/Api/Request/AvatarRequests.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/BuyItemModal/ShopBuyItemModalControllers.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"

namespace App::Avatar
{

namespace
{
namespace AvatarConst = Common::Avatar::AvatarConst;
using Common::Tutorial::FirstTutorialType;

// Loading and unloading both use this list, so what the scene asks for is also what it gives back.
const std::vector<Package> UsePackageList{Package::VoiceAvatar};

// A type without an entry in the table falls back to tab 0 instead of failing.
int TabOf(const std::string& type)
{
    const auto& tabs = AvatarConst::AvatarTypeTabNumber();
    const auto found = tabs.find(type);
    return found == tabs.end() ? 0 : found->second;
}
}

// Start

Routine AvatarClosetSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    commonUIManager->InputNG();
    co_await appSceneManager->UnloadScenes();
    co_await avatarResourceLoadManager->LoadResource();
    // This already fills and sorts the tabs while sortTypeList is still empty, so they take the
    // default of sortType; the choices for each tab are set up below.
    co_await LoadAndSetData(true);
    // Without the items there is nothing to show, sort or buy: the error notice takes over.
    if (currentStatus == Status::End)
        co_return;

    tabIndex = TabOf("mav");
    sortTypeList.clear();
    sortValueList.clear();
    // One entry for each tab view, in tab order. The label comes from the first sort category, so
    // that category has to be the one for OpenAtDesc or the button would name a different order.
    for (std::size_t tab = 0; tab < closetPagingList.size(); ++tab)
    {
        sortTypeList.push_back(AvatarConst::AvatarSortType::OpenAtDesc);
        sortValueList.push_back(languageManager->LocalizeText(AvatarConst::AvatarSortCategory[0].second));
    }
    sortType = sortTypeList[static_cast<std::size_t>(tabIndex)];
    sortValue = sortValueList[static_cast<std::size_t>(tabIndex)];
    ExecSort(tabIndex, sortType);
    SetSortButtonText(sortValue);
    sortTypeStringList.clear();
    // Picker rows follow the order of AvatarSortCategory, so a chosen row number can be used
    // directly as an index into it.
    for (const auto& [type, key] : AvatarConst::AvatarSortCategory)
        sortTypeStringList.push_back(languageManager->LocalizeText(key));

    closetTabButtonGroup->SetSelect(tabIndex);
    // The first tab is opened without a click, so its new items are noted as read here; the others
    // are noted when their button is pressed.
    UpdateReadAvatarItemList(tabIndex);
    // The request is handed to the scene manager instead of being awaited here, as tabs opened
    // later still add to the list of read items.
    appSceneManager->SetLoadStartCoroutine(avatarDataManager.Get(), &AvatarDataManager::ReadRequest);
    // Set only after the first load has succeeded. From now on SetAvatarItemData keeps a tab's
    // filter instead of initialising it.
    isReload = true;

    SetUpHeader("AVATAR_CLOSET_TITLE", Bind(this, &AvatarClosetSceneController::OnHelpButton));
    // StartTutorial is virtual, so a derived scene's own version runs after the fade.
    commonUIManager->FadeIn(Bind(this, &AvatarClosetSceneController::StartTutorial));
    systemSoundManager->PlayBgm(BgmSoundCd::Avatar);
}

void AvatarClosetSceneController::SetUpHeader(std::string_view titleKey, Action helpAction)
{
    headerController->SetUpHeaderUI(languageManager->LocalizeText(titleKey), {.helpCb = std::move(helpAction)});
    footerController->SetUp(FooterTab::None);
    commonUIManager->ShowHeaderFooter({}, {.isFooterBgShow = false});
}

// The status becomes Select only in the callback passed along here. Until that runs, sort, filter,
// purchase and help ignore clicks.
void AvatarClosetSceneController::StartTutorial()
{
    StartRoutine(ShowFirstExplanation(this, FirstTutorialType::AvatarCloset, "AVATAR_CLOSET_TUTORIAL_MODAL_TITLE",
                                      "AVATAR_CLOSET_TUTORIAL_MODAL_MESSAGE",
                                      Guard(this, [this] { currentStatus = Status::Select; })));
}

// Both services are checked before use, since either may be unavailable when the scene is torn
// down.
void AvatarClosetSceneController::OnDestroyed()
{
    if (auto* middleware = TryResolve<Vestra::Sounds::MiddlewareManager>())
        middleware->Sound().RemoveAllCueSheet();
    if (packageDataManager)
        packageDataManager->UnloadPackage(UsePackageList, /*isQueue=*/true);
}

// Data

Routine AvatarClosetSceneController::LoadAndSetData(bool isFirst)
{
    // The request's results are read back through apiRequestManager, so nothing below may run
    // before it has succeeded.
    Api::MyAvatarListRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }
    const auto status = apiRequestManager->Get<Api::UserStatus>();
    avatarDataManager->SetUserStatus(status);
    avatarDataManager->userAvatarCharaCd = status.avatar_chara_cd;
    avatarDataManager->SetAvatarMst(apiRequestManager->Get<Api::AvatarMst>());
    avatarDataManager->SetAvatarList(apiRequestManager->Get<Api::AvatarList>());
    // SetAvatarItemData reads its items from the data manager, which therefore has to be filled
    // first.
    for (const char* type : TabTypes)
        SetAvatarItemData(type);

    // The shop offer and its thumbnail are fetched once; a reload keeps the offer found at the
    // start.
    if (isFirst)
    {
        // Dereferences the user status, which SetUserStatus must have stored by now. An empty
        // result is allowed and leaves the purchase button without effect.
        purchaseShopCloset =
            AvatarShopItemPurchase(*apiRequestManager, AvatarConst::ClosetItemCd, *avatarDataManager->userStatus);
        if (!purchaseShopCloset)
            Log::Warning("The shop sells no closet space: there is no '{}'", AvatarConst::ClosetItemCd);
        else
        {
            avatarDataManager->SetClosetInfo(purchaseShopCloset->itemOfShopItem);
            // The thumbnail is optional: without the texture package the offer stays usable. The
            // callback looks at the offer again because it may run later than the check above.
            if (const auto items = packageDataManager->FindPackage<Common::ResourceDataRequest::PackageTextureItem>())
                co_await items->LoadThumbnail(
                    [this](TexturePtr texture) {
                        if (purchaseShopCloset)
                            purchaseShopCloset->thumbnailTexture = std::move(texture);
                    },
                    apiRequestManager->Get<Api::ItemMst>().GetImageFilename(
                        purchaseShopCloset->itemOfShopItem.item_cd));
        }
    }
    // With 120 avatars and room for 200, the text is formatted from 120 and 200, in that order.
    roomAvatarCountText->SetText(languageManager->Format("NUM_SEPARATOR", avatarDataManager->userStatus->avatar_count,
                                                         avatarDataManager->userStatus->room_avatar_max));
    co_await packageDataManager->LoadPackageCoroutine(UsePackageList, {.autoRegisterVoices = false});
}

// Loads without touching the shop offer or the sort choices. Input is given back after a failed
// request too, but the status is then End, so the buttons that check it stay inactive.
Routine AvatarClosetSceneController::ReloadScene()
{
    commonUIManager->InputNG();
    co_await LoadAndSetData(false);
    commonUIManager->InputOK();
}

// Rebuilds one tab's complete list from the data manager, then brings its filter, pages and order
// up to date. A type whose tab has no view is skipped.
void AvatarClosetSceneController::SetAvatarItemData(const std::string& type)
{
    const int tab = TabOf(type);
    if (tab >= static_cast<int>(closetPagingList.size()))
        return;
    ClosetPagingGridViewController& view = *closetPagingList[static_cast<std::size_t>(tab)];
    view.GridDataSource.clear();
    for (const UserAvatarItemPtr& item : avatarDataManager->GetAvatarListByAvatarType(type))
    {
        // What came as initial equipment is no one's to keep or sell.
        if (!item->IsInitEquip())
            view.GridDataSource.push_back(item);
    }
    // The first time, the filter is initialised for the type and the whole list is shown; on a
    // reload the existing filter is applied to the new list.
    if (!isReload)
    {
        view.InitFilter(type);
        view.gridData = view.GridDataSource;
        view.PreparePagingData();
    }
    else
        view.Filter();
    // Each tab keeps its own order; before the first start-up has chosen them, all take the first.
    ExecSort(tab, static_cast<std::size_t>(tab) < sortTypeList.size() ? sortTypeList[static_cast<std::size_t>(tab)]
                                                                      : sortType);
    SetSortButtonText(sortValue);
    closetTabButtonGroup->buttonItemList[static_cast<std::size_t>(tab)].button->onClick.Add(Guard(this, [this, tab] {
        UpdateReadAvatarItemList(tab);
        OnTabClick();
    }));
}

// Sorts the complete list and then filters again, so the visible items follow the new order and
// items hidden by the filter are in order when they reappear. It doesn't record the choice;
// OnSelectSortCategory does that.
void AvatarClosetSceneController::ExecSort(int tab, AvatarConst::AvatarSortType type)
{
    ClosetPagingGridViewController& view = *closetPagingList[static_cast<std::size_t>(tab)];
    view.GridDataSource = UserAvatarItem::SortAvatarItem(view.GridDataSource, static_cast<int>(type));
    view.Filter();
}

// Writes the same label to the sort button of every tab. That works because OnTabClick writes the
// label again for the tab being opened.
void AvatarClosetSceneController::SetSortButtonText(const std::string& label)
{
    for (const Ref<CommonText>& text : sortButtonTextList)
        text->SetText(label);
}

void AvatarClosetSceneController::OnTabClick()
{
    // A negative index, such as -1 for no selection, becomes 0, so the lists below are never
    // indexed with it.
    tabIndex = std::max(closetTabButtonGroup->GetSelectIndex(), 0);
    sortType = sortTypeList[static_cast<std::size_t>(tabIndex)];
    sortValue = sortValueList[static_cast<std::size_t>(tabIndex)];
    SetSortButtonText(sortValue);
}

// Goes through the tab's complete list, so new items hidden by the filter or on another page count
// as read too. Items without master data are skipped, and a code already listed isn't added twice,
// which makes repeated visits to a tab harmless.
void AvatarClosetSceneController::UpdateReadAvatarItemList(int tab)
{
    auto& read = avatarDataManager->readAvatarItemList;
    for (const UserAvatarItemPtr& item : closetPagingList[static_cast<std::size_t>(tab)]->GridDataSource)
    {
        if (item->newFlg && item->mst && std::ranges::find(read, item->mst->avatar_item_cd) == read.end())
            read.push_back(item->mst->avatar_item_cd);
    }
}

// Buttons

void AvatarClosetSceneController::OnClickSortButton()
{
    if (currentStatus != Status::Select)
        return;
    // Takes the selection afresh, so that the picker opens with the current tab's order and
    // OnSelectSortCategory later applies the choice to that same tab.
    tabIndex = std::max(closetTabButtonGroup->GetSelectIndex(), 0);
    sortType = sortTypeList[static_cast<std::size_t>(tabIndex)];
    sortValue = sortValueList[static_cast<std::size_t>(tabIndex)];
    sortModalController->Initialize(sortTypeStringList);
    // The sort type's number is passed as the selected row, so the enum values have to match the
    // order of the picker's rows.
    sortModalController->Setup(languageManager->LocalizeText("AVATAR_SORT_MODAL_TITLE"), static_cast<int>(sortType),
                               Guard(this, [this](int index) { OnSelectSortCategory(index); }));
    sortModalController->Show();
}

void AvatarClosetSceneController::OnSelectSortCategory(int index)
{
    sortType = AvatarConst::GetAvatarSortType(index);
    sortValue = languageManager->LocalizeText(AvatarConst::KeyOf(AvatarConst::AvatarSortCategory, index));
    ExecSort(tabIndex, sortType);
    SetSortButtonText(sortValue);
    // Stores the choice for this tab: picking an order on tab 1 changes entry 1 alone, and tabs 0
    // and 2 get their own back when opened.
    sortTypeList[static_cast<std::size_t>(tabIndex)] = sortType;
    sortValueList[static_cast<std::size_t>(tabIndex)] = sortValue;
}

void AvatarClosetSceneController::OnClickFilterButton()
{
    if (currentStatus != Status::Select)
        return;
    tabIndex = std::max(closetTabButtonGroup->GetSelectIndex(), 0);
    // Tab 1, for example, gives "pav". TabTypes must keep the order of the tabs for this to name
    // the right type.
    selectedFilterAvatarType = TabTypes[static_cast<std::size_t>(tabIndex)];
    closetPagingList[static_cast<std::size_t>(tabIndex)]->ShowFilterModal();
}

void AvatarClosetSceneController::OnClickShowBuyModal()
{
    // Without the first load there is nothing to sell.
    if (currentStatus != Status::Select || !purchaseShopCloset)
        return;
    // The purchase modal works with the stored offer and reports a completed purchase to
    // BoughtCloset.
    confirmShopBuyItemModalController->Init(*purchaseShopCloset,
                                            {.finishCallback = Bind(this, &AvatarClosetSceneController::BoughtCloset)});
    confirmShopBuyItemModalController->Show();
}

// Carries the purchase into local state without another request. The status is a reference into
// the data manager, so its other readers see the new capacity and points as well.
void AvatarClosetSceneController::BoughtCloset(const Api::ShopBuyItem& result)
{
    auto& status = *avatarDataManager->userStatus;
    status.room_avatar_max = static_cast<int>(result.room_avatar_max);
    status.point = result.point;
    status.point_free = result.point_free;
    status.point_purchased = result.point_purchased;
    // The offer holds a user status of its own; without this update the next purchase would start
    // from the old points and capacity.
    if (purchaseShopCloset)
        purchaseShopCloset->purchaseUserStatus.userStatus = status;
    // Only the maximum changes: 120 of 200 becomes 120 of 210 if the result reports 210.
    roomAvatarCountText->SetText(languageManager->Format("NUM_SEPARATOR", status.avatar_count, status.room_avatar_max));
}

// Help is ignored while the scene is loading, during the tutorial step and after a failed load.
void AvatarClosetSceneController::OnHelpButton()
{
    if (currentStatus == Status::Select)
        basicWebViewModal->ShowSitePage("TUTORIAL_AVATAR_CLOSET_URL", "AVATAR_CLOSET_HELP_MODAL_TITLE");
}

}

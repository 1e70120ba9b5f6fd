/*
 * Loads the item shop, turns the offers on display into rows and refreshes them after a purchase.
 * Initialize wires the list, loads pictures and data side by side, and has SetupItemShopModels
 * fill the communicator, from which the list draws. A purchase runs through the modal; its finish
 * callback leads to ReloadData, which has the root fetch and rebuild everything before the list
 * draws again. Rows must be rebuilt before LoadData, as that only shows what the communicator
 * holds.
 */
#include "App/Shop/ItemShop/ItemShopRootController.h"

#include "App/Common/Api/ApiCatalogue.h"
#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Shop.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Shop::ItemShop
{

namespace
{

using Self = ItemShopRootController;
using PointType = PointDisplayController::PointType;

constexpr char ShopBgm[] = "1027";
/// Recovered in the mini-game's own way, never bought here.
constexpr char SpRecoverCategoryName[] = "sp_recover";
/// Buying it changes the outfit slots that the favourite list reports.
constexpr char OutfitSlotItemCd[] = "cex_002_001";

const std::vector<Package> ItemPackages{Package::TextureItem};

// Both ends of the period count as inside, and an end of 0 means that there is none. At time 1000
// an item with start 1000 and end 0 shows, while one with end 999 does not.
bool IsOnDisplay(const Api::ShopItem::Item& item, std::int64_t now)
{
    return item.shop_category_name != SpRecoverCategoryName && item.ShowFlg() && item.display_start <= now &&
           (item.display_end == 0 || now <= item.display_end);
}

}

std::vector<Api::ShopItem::Item> ItemsOnDisplay(std::vector<Api::ShopItem::Item> items, std::int64_t now)
{
    std::erase_if(items, [now](const Api::ShopItem::Item& item) { return !IsOnDisplay(item, now); });
    // Ascending, with ties left in their incoming order: order numbers 3, 1, 3 come out as 1 and
    // then the two 3s as they stood. As the player's own items are appended to the master's, they
    // follow them at equal numbers.
    std::ranges::stable_sort(items, {}, &Api::ShopItem::Item::order_no);
    return items;
}

Routine ItemShopRootController::Initialize()
{
    // The list reads its rows through the communicator and reaches emptyObject through the root,
    // so these references must be set before its Init.
    listViewController->communicator = communicator;
    listViewController->rootController = Ref<ItemShopRootController>(this);
    listViewController->purchaseModal = purchaseModal;
    ui->InputNG();
    co_await sceneManager->UnloadScenes();

    // Started before the request so that both run at once. It is awaited before the success check,
    // so a failed request does not leave it running.
    const RoutineHandle loading = StartRoutine(LoadPackages());
    Api::ItemShopRequest request;
    co_await request.Request();
    co_await loading;
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.

    // Needs both results: the responses for the rows and the packages for their pictures.
    co_await SetupItemShopModels();
    if (!api->IsSucceeded())
        co_return;
    freeGemDisplay->Init(communicator->UserStatus.point_free, PointType::Free);
    // Only the paid display gets a callback, which leads to the gem shop.
    paidGemDisplay->Init(communicator->UserStatus.point_purchased, PointType::Paid,
                         Bind(this, &Self::OnClickPurchaseButton));
    listViewController->Init();
    header->SetUpHeaderUI(language->LocalizeText(LocalizeKey::SceneTitle));
    footer->SetUp(FooterController::SelectType::Shop);
    ui->ShowHeaderFooter();
    ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
    sound->PlayBgm(ShopBgm);
}

Routine ItemShopRootController::LoadPackages()
{
    co_await packages->LoadPackageCoroutine(ItemPackages, {.isAutoUnload = true});
    packages->UnloadPackage(ItemPackages, /*isQueue=*/true);
}

Routine ItemShopRootController::SetupItemShopModels()
{
    ItemShopCommunicator& data = *communicator;
    data.TimeStamp = api->Timestamp();
    data.UserStatus = api->Get<Api::UserStatus>();
    data.UserEventStatus = api->Get<Api::UserEventStatus>();
    data.ItemList = api->Get<Api::ItemList>();
    data.ShopLimitItem = api->Get<Api::ShopGetLimitItem>();
    data.ItemMst = api->Get<Api::ItemMst>();
    // Assigned afresh on each load, so the player's own items appended below do not pile up over
    // reloads.
    data.ShopItem = api->Get<Api::ShopItem>(Api::MasterApi::ShopItem);
    const Api::ShopItem ownItems = api->Get<Api::ShopItem>(Api::UserApi::ShopItem);
    const std::optional<Api::AvatarFavoriteList> favorites = api->GetUserClassData<Api::AvatarFavoriteList>();
    std::ranges::copy(ownItems.shop_item_list, std::back_inserter(data.ShopItem.shop_item_list));

    const PurchaseUserStatus user{data.UserStatus, data.UserEventStatus};
    data.PurchesShopItems.clear();
    std::vector<std::string> thumbnails;
    for (const Api::ShopItem::Item& offer : ItemsOnDisplay(data.ShopItem.shop_item_list, data.TimeStamp))
    {
        const Api::ItemMst::Item* master = data.ItemMst.GetByItemCd(offer.item_cd);
        if (!master)
        {
            // Without its item the row has neither category nor picture to show.
            Log::Warning("Shop item '{}' names no item '{}'", offer.shop_item_cd, offer.item_cd);
            continue;
        }
        data.PurchesShopItems.emplace_back(PurchaseShopItem::Source{
            .itemOfShopItem = offer,
            .itemOfItemMst = *master,
            .itemOfItemList = data.ItemList.GetByItemCd(offer.item_cd),
            .itemOfShopLimitItem = data.ShopLimitItem.GetByShopItemCd(offer.shop_item_cd),
            .user = user,
            .timestamp = data.TimeStamp,
            .itemShopShortHeight = listViewController->ShortHeight(),
            .itemShopLongHeight = listViewController->LongHeight(),
            .onButtonCallback = Bind(&*listViewController, &ItemShopListViewController::OnPurchaseButton),
            .avatarFavoriteList = favorites ? &*favorites : nullptr});
        // Added only together with a row, so both lists share their indexes. If the second of
        // three offers has no item, rows and filenames both end up with 0 and 1.
        thumbnails.push_back(master->image_filename);
    }

    // The loads start only when all rows exist, because LoadThumbnail notes the row count at its
    // start. They run side by side and are then awaited in turn.
    std::vector<RoutineHandle> loads;
    for (std::size_t index = 0; index < thumbnails.size(); ++index)
        loads.push_back(StartRoutine(LoadThumbnail(index, thumbnails[index])));
    for (const RoutineHandle& load : loads)
        co_await load;
}

// The filename is taken by value, so the routine keeps its own copy while it is suspended.
Routine ItemShopRootController::LoadThumbnail(std::size_t index, std::string imageFilename)
{
    const auto pictures = packages->FindPackage<Common::ResourceDataRequest::PackageTextureItem>();
    if (!pictures)
        co_return;
    // The index was valid for this count, so an equal count on arrival keeps the access within
    // bounds.
    const std::size_t count = communicator->PurchesShopItems.size();
    co_await pictures->LoadThumbnail(Guard(this,
                                           [this, index, count](TexturePtr texture) {
                                               // A later load has replaced the rows meanwhile.
                                               if (communicator->PurchesShopItems.size() == count)
                                                   communicator->PurchesShopItems[index].thumbnailTexture =
                                                       std::move(texture);
                                           }),
                                     imageFilename);
}

Routine ItemShopRootController::UpdateUserStatusByShopBuyItem(Api::ShopBuyItem result)
{
    // Dropped before the models are rebuilt, because SetupItemShopModels reads the favourite list
    // and would otherwise find the slots from before the purchase.
    if (result.item_cd == OutfitSlotItemCd)
        api->RemoveCache(Api::UserApi::AvatarFavoriteList);
    Api::ItemShopRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return;
    co_await SetupItemShopModels();
    if (api->IsSucceeded())
        ShowPoints();
}

// Changes the amounts only; the point types and the callback stay as Initialize set them.
void ItemShopRootController::ShowPoints()
{
    freeGemDisplay->UpdatePointValue(communicator->UserStatus.point_free);
    paidGemDisplay->UpdatePointValue(communicator->UserStatus.point_purchased);
}

void ItemShopRootController::OnClickPurchaseButton()
{
    Navigation::GemShop::ChangeScene();
}

void ItemShopListViewController::Init()
{
    LoadData();
}

void ItemShopListViewController::LoadData()
{
    UpdateContents();
    // Set on every load in both directions, so the notice also goes away when rows return.
    rootController->emptyObject->SetActive(communicator->PurchesShopItems.empty());
}

void ItemShopListViewController::OnPurchaseButton(const PurchaseShopItem& item)
{
    // A finished purchase reloads the rows in place, while a recoverable error enters the scene
    // anew and so repeats the whole load.
    purchaseModal->Init(item, {.finishCallback = Bind(this, &ItemShopListViewController::OnCloseFinishModal),
                               .recoverableErrorCallback = [] { Navigation::ItemShop::ChangeScene(); },
                               .titleKey = ItemShopRootController::LocalizeKey::ConfirmTitle});
    purchaseModal->Show();
}

void ItemShopListViewController::OnCloseFinishModal(const Api::ShopBuyItem& result)
{
    // The routine takes the result by value, so it does not depend on the modal's reference after
    // this call returns.
    StartRoutine(ReloadData(result));
}

Routine ItemShopListViewController::ReloadData(Api::ShopBuyItem result)
{
    // Input stays off while the rows are replaced, so no tap can reach a row that is about to go.
    ui->InputNG();
    co_await rootController->UpdateUserStatusByShopBuyItem(std::move(result));
    if (!api->IsSucceeded())
        co_return; // The error notice takes over.
    LoadData();
    ui->InputOK();
}

}

/*
 * Loads the records for one kind of item and turns them into shop rows and owned rows, then
 * carries out the actions of those rows. Initialize sets the kind that every filter uses, so it
 * comes before Request. Request reads the records first and builds both lists from them, one
 * picture at a time. Purchases and uses end in a reload, which runs Request again and tells the
 * scene through its callback; a use with event bonuses shows their popup before that.
 */
#include "App/Mission/ItemSelect/ItemSelectCommunicator.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Events/EventBonus.h"
#include "App/Common/Events/ScenarioEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/CommonUI/BuyItemModal/ShopBuyItemModalControllers.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/OwnedItem/ItemUseBonuses.h"
#include "App/CommonUI/UseItemModal/UseItemModalController.h"
#include "Vestra/CommonUI/ICommonUIManager.h"

namespace App::Mission::ItemSelect
{

namespace
{

using Self = ItemSelectCommunicator;
using MissionScene::MissionConst::ItemTypeCategoryCdGroup;
using MissionScene::MissionConst::ItemTypeShopCategoryTypeGroup;
using UseResult = CommonUI::UseItemModal::ScenarioEventUseItemModalCallbackParam;

// A kind that is absent from the table lists nothing, so its rows stay empty rather than
// unfiltered.
bool Lists(const std::map<ItemType, std::vector<std::string>>& table, ItemType kind, std::string_view code)
{
    const auto entry = table.find(kind);
    return entry != table.end() && std::ranges::find(entry->second, code) != entry->second.end();
}

}

// The window is half open: with start 100 and end 200, a now of 199 is offered and 200 is not. An
// end of 0 means no end. The sort is stable, so items with equal order_no keep their incoming
// order.
std::vector<Api::ShopItem::Item> OfferedShopItems(const std::vector<Api::ShopItem::Item>& items, ItemType kind,
                                                  std::int64_t now)
{
    std::vector<Api::ShopItem::Item> offered;
    for (const Api::ShopItem::Item& item : items)
        if (item.ShowFlg() && Lists(ItemTypeShopCategoryTypeGroup, kind, item.shop_category_cd) && now >= item.start &&
            (item.end == 0 || now < item.end))
            offered.push_back(item);
    std::ranges::stable_sort(offered, {}, &Api::ShopItem::Item::order_no);
    return offered;
}

// Unlike the shop's window, this one includes its end: with use_end 200, a now of 200 still
// counts. The owned entry's use_end of 0 hands the decision to the master, whose own end of 0
// means no limit.
bool IsInUseWindow(const Api::ItemList::Item& owned, const Api::ItemMst::Item& master, std::int64_t now)
{
    if (owned.use_end >= 1)
        return owned.use_start <= now && now <= owned.use_end;
    return now >= master.start && (master.end == 0 || now <= master.end);
}

void ItemSelectCommunicator::Initialize(Action reloadCallback, ItemType kind)
{
    onReloadCallback = std::move(reloadCallback);
    viewItemType = kind;
}

bool ItemSelectCommunicator::IsViewShopItemList(std::string_view shopCategoryCd) const
{
    return Lists(ItemTypeShopCategoryTypeGroup, viewItemType, shopCategoryCd);
}

bool ItemSelectCommunicator::IsViewUserItemList(std::string_view itemCategoryCd) const
{
    return Lists(ItemTypeCategoryCdGroup, viewItemType, itemCategoryCd);
}

// After a failure the records and rows of the last good load stay in place, and IsSucceeded
// returns false. The order matters on success, as both builders read what ReadRecords stored.
Routine ItemSelectCommunicator::Request()
{
    Api::ItemShopRequest request;
    co_await request.Request();
    isSucceeded = request.IsSucceeded();
    if (!isSucceeded)
        co_return; // The request layer's notice tells of it.
    ReadRecords();
    co_await BuildShopRows();
    co_await BuildOwnedRows();
}

void ItemSelectCommunicator::ReadRecords()
{
    TimeStamp = api->Timestamp();
    UserStatus = api->Get<Api::UserStatus>();
    UserEventStatus = api->Get<Api::UserEventStatus>();
    ShopItem = api->Get<Api::ShopItem>(Api::MasterApi::ShopItem);
    CharaMst = api->Get<Api::CharaMst>();
    ItemMst = api->Get<Api::ItemMst>();
    CardMst = api->Get<Api::CardMst>();
    ItemList = api->Get<Api::ItemList>();
    // Another screen brought it; a scene that opens first finds none and shows no banner.
    bannerList = api->GetUserClassData<Api::BannerList>();
    AvatarMst = api->Get<Api::AvatarMst>();
    StorySpecialMst = api->Get<Api::StorySpecialMst>();
    LetterMst = api->Get<Api::LetterMst>();
    TitleMst = api->Get<Api::TitleMst>();
    PresentMst = api->Get<Api::PresentMst>();
    StillMst = api->Get<Api::StillMst>();
    ShopLimitItem = api->Get<Api::ShopGetLimitItem>();
    const Api::CharaMst::Chara* partner = CharaMst.GetByCharaCd(UserStatus.chara_cd);
    // BuildOwnedRows and OnConsumeButton dereference this optional, so it must be filled before
    // either runs. A partner without a master record gives a maximum of 0.
    ItemBoxUserData.emplace(UserStatus, UserEventStatus, TimeStamp, partner ? partner->love_p_max : 0);
}

Routine ItemSelectCommunicator::BuildShopRows()
{
    const Api::ShopItem ownItems = api->Get<Api::ShopItem>(Api::UserApi::ShopItem);
    // The player's own shop items join the common ones. ReadRecords has just replaced ShopItem, so
    // repeated loads do not pile up duplicates. Being appended, they come after common items with
    // the same order_no.
    std::ranges::copy(ownItems.shop_item_list, std::back_inserter(ShopItem.shop_item_list));
    PurchesShopItems.clear();
    const CommonUI::BuyItemModal::PurchaseUserStatus user{UserStatus, UserEventStatus};
    for (const Api::ShopItem::Item& offer : OfferedShopItems(ShopItem.shop_item_list, viewItemType, TimeStamp))
    {
        const Api::ItemMst::Item* master = ItemMst.GetByItemCd(offer.item_cd);
        if (!master)
            continue; // Without its item the row has neither category nor picture.
        PurchaseShopItem row(
            PurchaseShopItem::Source{.itemOfShopItem = offer,
                                     .itemOfItemMst = *master,
                                     .itemOfItemList = ItemList.GetByItemCd(offer.item_cd),
                                     .itemOfShopLimitItem = ShopLimitItem.GetByShopItemCd(offer.shop_item_cd),
                                     .user = user,
                                     .timestamp = TimeStamp,
                                     .itemShopShortHeight = ShortHeight,
                                     .itemShopLongHeight = LongHeight,
                                     .onButtonCallback = Bind(this, &Self::OnPurchaseButton)});
        // The callback writes into the local row, so the load is awaited before the row is moved
        // into the list. If no picture arrives, the row is still added.
        co_await LoadItemTexture(master->image_filename,
                                 [&row](TexturePtr texture) { row.thumbnailTexture = std::move(texture); });
        PurchesShopItems.push_back(std::move(row));
    }
}

// Rows need a known master, an open use window and a category of the current kind. Each is
// finished with its picture before it is moved into the list, as with the shop rows.
Routine ItemSelectCommunicator::BuildOwnedRows()
{
    ItemBoxUserItemList.clear();
    for (const Api::ItemList::Item& owned : ItemList.item_list)
    {
        const Api::ItemMst::Item* master = ItemMst.GetByItemCd(owned.item_cd);
        if (!master || !IsInUseWindow(owned, *master, TimeStamp) || !IsViewUserItemList(master->category_cd))
            continue;
        ItemBoxUserItem row(owned, *master, *ItemBoxUserData, Bind(this, &Self::OnConsumeButton),
                            Bind(this, &Self::OnTransitionButton));
        co_await LoadItemTexture(master->image_filename,
                                 [&row](TexturePtr texture) { row.thumbnailTexture = std::move(texture); });
        ItemBoxUserItemList.push_back(std::move(row));
    }
    // The last that the server lists comes first.
    std::ranges::reverse(ItemBoxUserItemList);
}

// The name and callback are taken by value, so they live as long as the coroutine does. Without
// the picture package the callback is not called, and the row keeps the texture it had.
Routine ItemSelectCommunicator::LoadItemTexture(std::string imageFilename, std::function<void(TexturePtr)> callback)
{
    if (const auto pictures = packages->FindPackage<Common::ResourceDataRequest::PackageTextureItem>())
        co_await pictures->LoadThumbnail(callback, imageFilename);
}

// Input stays locked until the scene has handled the new data. The callback runs after a failed
// request too, so the scene has to ask IsSucceeded which case it is.
Routine ItemSelectCommunicator::Reload()
{
    ui->InputNG();
    co_await Request();
    Invoke(onReloadCallback);
    ui->InputOK();
}

void ItemSelectCommunicator::StartReload()
{
    StartRoutine(Reload());
}

void ItemSelectCommunicator::OnFinishPurchaseItem()
{
    StartReload();
}

// A row's actions

void ItemSelectCommunicator::OnPurchaseButton(const PurchaseShopItem& item)
{
    // The details of the purchase are ignored, because the reload fetches the new balance, limits
    // and counts anyway.
    purchaseModal->Init(item, {.finishCallback = Guard(this, [this](const Api::ShopBuyItem&) { StartReload(); }),
                               .titleKey = "ITEM_SHOP_CONFIRM_TITLE",
                               .isActiveItemDetail = true,
                               .isActivePicker = true});
    purchaseModal->Show();
}

void ItemSelectCommunicator::OnConsumeButton(const ItemBoxUserItem& item)
{
    useItemModal->ConsumeModalInit({item.itemOfItemMst, item.itemOfItemList, item.thumbnailTexture},
                                   {UserStatus, UserEventStatus, ItemBoxUserData->lovePMax},
                                   {.onFinishCallback = Bind(this, &Self::OnFinishConsumeItem)});
    useItemModal->Show();
}

// No finish callback is passed here, so this dialog does not trigger a reload through this class.
void ItemSelectCommunicator::OnTransitionButton(const ItemBoxUserItem& item)
{
    useItemModal->TransitionModalInit({item.itemOfItemMst, item.itemOfItemList, item.thumbnailTexture});
    useItemModal->Show();
}

// Only the two event parameter kinds can bring bonuses to show; the other kinds reload at once.
void ItemSelectCommunicator::OnFinishConsumeItem(CommonUI::UseItemModal::UseItemResult result)
{
    if (viewItemType == ItemType::ScenarioEventParam || viewItemType == ItemType::RookieEventParam)
        return ScenarioEventUse(std::move(result));
    StartReload();
}

void ItemSelectCommunicator::ScenarioEventUse(CommonUI::UseItemModal::UseItemResult result)
{
    // The cast gives null for an empty result and for one of another type. Both mean that there
    // are no bonuses to show, so the reload follows directly.
    const auto bonuses = std::dynamic_pointer_cast<const UseResult>(result);
    if (!bonuses)
        return StartReload();
    StartRoutine(
        StartBonusEffect(bonuses->eventBonusCdList, bonuses->useItemCategoryCd, Bind(this, &Self::StartReload)));
}

// The setup is awaited first, then the popup entries are read from the shared
// ScenarioEventManager. With no entries closeAction is invoked here; otherwise it goes to the
// popup. ScenarioEventUse passes StartReload as that action.
Routine ItemSelectCommunicator::StartBonusEffect(std::vector<std::string> bonusCds, std::string itemCategoryCd,
                                                 Action closeAction)
{
    co_await CommonUI::OwnedItem::SetupItemUseBonusPopup(std::move(bonusCds), std::move(itemCategoryCd),
                                                         CommonUI::OwnedItem::BonusMastersOf(*this));
    const auto& scenario = ScenarioEventManager::Instance();
    if (scenario.scenarioEventBonusPopupDataList.empty())
        co_return Invoke(closeAction);
    bonusPopup->Show(scenario.scenarioEventBonusPopupDataList, closeAction);
}

}

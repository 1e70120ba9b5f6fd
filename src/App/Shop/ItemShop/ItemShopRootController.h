#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Api/Response/UserEventStatus.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/BuyItemModal/ItemShopListViewCell.h"
#include "App/CommonUI/BuyItemModal/ShopBuyItemModalControllers.h"
#include "App/CommonUI/Theme/Lists.h"
#include "App/CommonUI/Widgets/PointDisplayController.h"

namespace App::Shop::ItemShop
{

/// What one load of the shop brought, shared by the root and its list. Rebuilt at every load.
class ItemShopCommunicator : public Component
{
public:
    std::int64_t TimeStamp = 0;
    /// The master's items, then the player's own.
    Api::ShopItem ShopItem;
    Api::ItemMst ItemMst;
    Api::UserStatus UserStatus;
    Api::UserEventStatus UserEventStatus;
    Api::ItemList ItemList;
    Api::ShopGetLimitItem ShopLimitItem;
    std::vector<PurchaseShopItem> PurchesShopItems;
};

/// The items on display now, in the order in which the shop lists them.
std::vector<Api::ShopItem::Item> ItemsOnDisplay(std::vector<Api::ShopItem::Item> items, std::int64_t now);

class ItemShopRootController;

/// The shop's rows; a purchase goes through the shared purchase dialog, and the rows are rebuilt after it.
class ItemShopListViewController : public ItemShopRowHeights<ListViewController<PurchaseShopItem>>
{
public:
    static Node Make();

    void Init();
    void LoadData();
    void OnPurchaseButton(const PurchaseShopItem& item);
    void OnCloseFinishModal(const Api::ShopBuyItem& result);

    float ShortHeight() const { return _itemShopShortHeight; }
    float LongHeight() const { return _itemShopLongHeight; }

    Ref<ItemShopCommunicator> communicator;
    Ref<ItemShopRootController> rootController;
    Ref<ConfirmShopBuyItemModalController> purchaseModal;

protected:
    const std::vector<PurchaseShopItem>& GetData() override { return communicator->PurchesShopItems; }

private:
    Routine ReloadData(Api::ShopBuyItem result);

    Inject<ApiRequestManager> api;
    Inject<ICommonUIManager> ui;
    float _itemShopShortHeight = 220;
    float _itemShopLongHeight = 310;
};

/// The shop of consumable items, sold for gems or gold.
class ItemShopRootController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char SceneTitle[] = "ITEM_SHOP_TITLE";
        static constexpr char ConfirmTitle[] = "ITEM_SHOP_CONFIRM_TITLE";
    };

    static Node Make();

    Routine SetupItemShopModels();
    Routine UpdateUserStatusByShopBuyItem(Api::ShopBuyItem result);
    void OnClickPurchaseButton();

    Ref<ItemShopCommunicator> communicator;
    Ref<PointDisplayController> freeGemDisplay;
    Ref<PointDisplayController> paidGemDisplay;
    Ref<ItemShopListViewController> listViewController;
    Ref<ConfirmShopBuyItemModalController> purchaseModal;
    Ref<SceneObject> emptyObject;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    Routine LoadPackages();
    Routine LoadThumbnail(std::size_t index, std::string imageFilename);
    void ShowPoints();

    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;
    Inject<SystemSoundManager> sound;
    Inject<ICommonUIManager> ui;
    Inject<AppSceneManager> sceneManager;
    Inject<HeaderController> header;
    Inject<FooterController> footer;
};

}

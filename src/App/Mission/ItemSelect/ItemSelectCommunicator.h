#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Banner.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Letter.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Api/Response/Still.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Api/Response/Title.h"
#include "App/Common/Api/Response/UserEventStatus.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/CommonUI/BuyItemModal/PurchaseShopItem.h"
#include "App/CommonUI/OwnedItem/ItemBoxUserItem.h"
#include "App/CommonUI/UseItemModal/UseItemModalParams.h"
#include "App/MissionScene/MissionConst.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"

namespace App::CommonUI::BuyItemModal
{
class ConfirmShopBuyItemModalController;
}

namespace App::CommonUI::UseItemModal
{
class UseItemModalController;
}

namespace App::CommonUI::EventBonus
{
class EventBonusPopupController;
}

namespace App::Mission::ItemSelect
{

using CommonUI::OwnedItem::ItemBoxUserItem;
using MissionScene::MissionConst::ItemType;

/// Shop items of the kind's categories on display now, in the shop's order: shown, started, and not yet ended (the end
/// second itself no longer counts).
std::vector<Api::ShopItem::Item> OfferedShopItems(const std::vector<Api::ShopItem::Item>& items, ItemType kind,
                                                  std::int64_t now);
/// Whether the owned item may be used now: by its own window when it has one, else by its master's.
bool IsInUseWindow(const Api::ItemList::Item& owned, const Api::ItemMst::Item& master, std::int64_t now);

/// The data and actions of the item select scene: what one load brought, and the purchase and use of a row.
class ItemSelectCommunicator : public Component
{
public:
    static constexpr float ShortHeight = 220;
    static constexpr float LongHeight = 310;

    void Initialize(Action reloadCallback, ItemType kind);
    Routine Request();
    Routine Reload();
    bool IsSucceeded() const { return isSucceeded; }

    bool IsViewShopItemList(std::string_view shopCategoryCd) const;
    bool IsViewUserItemList(std::string_view itemCategoryCd) const;

    void OnPurchaseButton(const PurchaseShopItem& item);
    void OnConsumeButton(const ItemBoxUserItem& item);
    void OnTransitionButton(const ItemBoxUserItem& item);
    void OnFinishConsumeItem(CommonUI::UseItemModal::UseItemResult result);
    void ScenarioEventUse(CommonUI::UseItemModal::UseItemResult result);
    Routine StartBonusEffect(std::vector<std::string> bonusCds, std::string itemCategoryCd, Action closeAction);
    /// Nobody calls it: a purchase reloads through the dialog's finish.
    void OnFinishPurchaseItem();

    std::int64_t TimeStamp = 0;
    Api::UserStatus UserStatus;
    Api::UserEventStatus UserEventStatus;
    Api::ShopItem ShopItem;
    Api::CharaMst CharaMst;
    Api::ItemMst ItemMst;
    Api::CardMst CardMst;
    Api::ItemList ItemList;
    /// As another screen last received it; none when no screen did.
    std::optional<Api::BannerList> bannerList;
    Api::AvatarMst AvatarMst;
    Api::StorySpecialMst StorySpecialMst;
    Api::LetterMst LetterMst;
    Api::TitleMst TitleMst;
    Api::PresentMst PresentMst;
    Api::StillMst StillMst;
    Api::ShopGetLimitItem ShopLimitItem;
    std::vector<PurchaseShopItem> PurchesShopItems;
    std::optional<CommonUI::OwnedItem::ItemBoxUserData> ItemBoxUserData;
    std::vector<ItemBoxUserItem> ItemBoxUserItemList;

    Ref<CommonUI::UseItemModal::UseItemModalController> useItemModal;
    Ref<CommonUI::BuyItemModal::ConfirmShopBuyItemModalController> purchaseModal;
    Ref<CommonUI::EventBonus::EventBonusPopupController> bonusPopup;

private:
    void ReadRecords();
    Routine BuildShopRows();
    Routine BuildOwnedRows();
    Routine LoadItemTexture(std::string imageFilename, std::function<void(TexturePtr)> callback);
    void StartReload();

    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<ICommonUIManager> ui;

    Action onReloadCallback;
    ItemType viewItemType = ItemType::FriendShip;
    bool isSucceeded = false;
};

}

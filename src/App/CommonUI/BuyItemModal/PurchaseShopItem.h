#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Api/Response/UserEventStatus.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/BuyItemModal/ItemShopConfig.h"
#include "Engine/Render/Texture.h"

#include <functional>
#include <optional>

namespace App::CommonUI::BuyItemModal
{

/// The player's currencies and event values when a purchase was prepared. An absent event status is an empty one:
/// nothing is entered.
struct PurchaseUserStatus
{
    // Of the first event of that kind; 0 without one.
    std::int64_t ScenarioEventParameter() const;
    std::int64_t ArchiveEventParameter() const;
    std::int64_t CollectItemParameter() const;
    std::int64_t PartyStaminaPoint() const;

    bool IsEntryScenarioEvent() const;
    bool IsEntryCollectEvent() const;
    bool IsEntryPartyEvent() const;
    bool IsEntryArchiveEvent() const;

    Api::UserStatus userStatus;
    Api::UserEventStatus userEventStatus;
};

/// One item on sale, as a shop's list and the confirmation show it.
class PurchaseShopItem
{
public:
    using Callback = std::function<void(const PurchaseShopItem&)>;

    static constexpr char ConstraintTypeDaily[] = "daily";
    static constexpr char ConstraintTypeTotal[] = "total";
    static constexpr std::int64_t PriceZero = 0;

    /// The pointers may be null, and are only read by the constructor.
    struct Source
    {
        Api::ShopItem::Item itemOfShopItem;
        Api::ItemMst::Item itemOfItemMst;
        const Api::ItemList::Item* itemOfItemList = nullptr;
        const Api::ShopGetLimitItem::Item* itemOfShopLimitItem = nullptr;
        PurchaseUserStatus user;
        std::int64_t timestamp = 0;
        /// Of the list's cell, without and with a notice.
        float itemShopShortHeight = 0;
        float itemShopLongHeight = 0;
        Callback onButtonCallback;
        const Api::AvatarFavoriteList* avatarFavoriteList = nullptr;
    };

    PurchaseShopItem() = default;
    explicit PurchaseShopItem(const Source& source);

    void OnButton() const;

    bool IsOfCategory(ItemShopConfig::ShopCategoryType type) const;
    bool CostsGems() const { return itemOfShopItem.point_price != PriceZero; }
    /// In gems, or else in gold.
    std::int64_t Price() const { return CostsGems() ? itemOfShopItem.point_price : itemOfShopItem.gold_price; }
    /// How many one purchase may take with that balance, by the shop's limits.
    std::int64_t MostFor(std::int64_t balance, std::int64_t price) const;

    Api::ShopItem::Item itemOfShopItem;
    Api::ItemMst::Item itemOfItemMst;
    PurchaseUserStatus purchaseUserStatus;
    std::int64_t userItemCount = 0;
    std::string constraintType;
    std::int64_t buyCount = 0;
    /// Below 1 there is no limit.
    std::int64_t buyLimit = 0;
    /// The notice in the list's cell.
    std::string attention;
    std::vector<ItemShopConfig::ItemEffectType> itemEffectTarget;
    bool isDisabled = false;
    float height = 500;
    /// The owner fills it.
    TexturePtr thumbnailTexture;

private:
    void SetUserDatas(const Source& source);
    std::optional<ItemShopConfig::AttentionType> Obstacle(std::int64_t now) const;

    Callback callback;
};

}

namespace App
{
using CommonUI::BuyItemModal::PurchaseShopItem;
using CommonUI::BuyItemModal::PurchaseUserStatus;
}

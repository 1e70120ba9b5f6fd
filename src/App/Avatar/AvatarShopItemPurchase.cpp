/*
 * Gathers what the buy dialog needs for one item code out of data that `api` already holds. The
 * shop entry and the item master are required, and the result is empty if either is missing; the
 * other lookups only add to it.
 */
#include "App/Avatar/AvatarShopItemPurchase.h"

#include <algorithm>

namespace App::Avatar
{

namespace Api = Common::Api;

std::optional<CommonUI::BuyItemModal::PurchaseShopItem> AvatarShopItemPurchase(const Api::ApiRequestManager& api,
                                                                               std::string_view itemCd,
                                                                               const Api::UserStatus& status,
                                                                               const Api::AvatarFavoriteList* favorites)
{
    const auto shopItems = api.Get<Api::ShopItem>(Api::MasterApi::ShopItem);
    // Takes the first shop entry with this item code; an unknown code ends the search at the
    // list's end.
    const auto onSale = std::ranges::find(shopItems.shop_item_list, itemCd, &Api::ShopItem::Item::item_cd);
    if (onSale == shopItems.shop_item_list.end())
        return std::nullopt;
    const auto itemMst = api.Get<Api::ItemMst>();
    const Api::ItemMst::Item* master = itemMst.GetByItemCd(onSale->item_cd);
    if (!master)
        return std::nullopt;

    // These two results do not decide whether there is a purchase. The limit is looked up by the
    // shop entry's own code, not by the item code.
    const auto itemList = api.Get<Api::ItemList>();
    const auto limits = api.Get<Api::ShopGetLimitItem>();
    return CommonUI::BuyItemModal::PurchaseShopItem({
        .itemOfShopItem = *onSale,
        .itemOfItemMst = *master,
        .itemOfItemList = itemList.GetByItemCd(onSale->item_cd),
        .itemOfShopLimitItem = limits.GetByShopItemCd(onSale->shop_item_cd),
        .user = {.userStatus = status},
        .timestamp = api.Timestamp(),
        .itemShopShortHeight = 220,
        .itemShopLongHeight = 310,
        .avatarFavoriteList = favorites,
    });
}

}

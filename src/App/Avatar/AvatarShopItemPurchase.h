#pragma once

#include "App/Common/Api/ApiRequestManager.h"
#include "App/CommonUI/BuyItemModal/PurchaseShopItem.h"

#include <optional>
#include <string_view>

namespace App::Avatar
{

/// One of the shop items that give the avatar more room (closet space, outfit slots), ready for the buy dialog,
/// from the masters and lists already loaded. None when the shop or the item master lacks it.
std::optional<CommonUI::BuyItemModal::PurchaseShopItem> AvatarShopItemPurchase(
    const Common::Api::ApiRequestManager& api, std::string_view itemCd, const Common::Api::UserStatus& status,
    const Common::Api::AvatarFavoriteList* favorites = nullptr);

}

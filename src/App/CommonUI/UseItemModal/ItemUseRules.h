#pragma once

#include "App/Common/Api/Response/UserEventStatus.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/CommonUI/ItemDialog/ItemContents.h"
#include "App/CommonUI/OwnedItem/ItemBoxConfig.h"

namespace App::CommonUI::UseItemModal
{

/// The player, as the use of an item concerns them.
struct ItemUser
{
    Api::UserStatus userStatus;
    Api::UserEventStatus userEventStatus;
    int lovePMax = 0;
};

/// How many can be used at once without waste; below 1 when even one is too many.
std::int64_t CountCap(const ItemDialog::ItemStack& stack, const ItemUser& user, int coolTime);

// None for a value that the player does not have, and for the story points, which are computed.
std::optional<std::int64_t> ValueBefore(ItemBoxConfig::ItemEffectType effect, const ItemUser& user);
std::optional<std::int64_t> ValueAfter(ItemBoxConfig::ItemEffectType effect, const Api::ItemUse& itemUse);

}

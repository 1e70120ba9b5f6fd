#include "App/CommonUI/BuyItemModal/ItemShopConfig.h"

#include "App/Common/Api/Response/Item.h"

namespace App::CommonUI::BuyItemModal::ItemShopConfig
{

using CategoryCd = Common::Api::ItemMst::CategoryCd;
using enum ItemEffectType;
using enum AttentionType;

std::string ShopCategoryCode(ShopCategoryType type)
{
    return type == ShopCategoryType::ArchiveParameterUpItem ? "60001" : std::to_string(static_cast<int>(type) + 1);
}

const std::map<std::string, std::vector<ItemEffectType>> ItemEffectTarget{
    {CategoryCd::NmlStoryTicket001, {RemainTickets}},
    {CategoryCd::NmlStaminaP001, {StaminaPoint}},
    {CategoryCd::NmlStaminaP002, {StaminaPoint}},
    {CategoryCd::NmlMinigameP001, {MinigamePoint}},
    {CategoryCd::NmlLoveP001, {LovePA}},
    {CategoryCd::NmlLoveP002, {LovePB}},
    {CategoryCd::NmlLoveP003, {LovePA, LovePB}},
    {CategoryCd::NmlEventMinigameP001, {MinigamePointScenario}},
    {CategoryCd::GachaCommonMedal001, {GachaTicket}},
    {CategoryCd::Cex001, {RoomAvatarMax}},
    {CategoryCd::Cex002, {RoomCoordinateMax}},
    {CategoryCd::NmlPartyStaminaP001, {PartyStaminaPoint}},
};

const std::map<ItemEffectType, const char*> StatusName{
    {UserItemCount, "USER_ITEM_COUNT"},
    {RemainTickets, "STORY_TICKET"},
    {StaminaPoint, "STAMINA_POINT"},
    {MinigamePoint, "MINIGAME_POINT"},
    {LovePA, "LOVE_POINT_A"},
    {LovePB, "LOVE_POINT_B"},
    {MinigamePointScenario, "MINIGAME_POINT_SCENARIO"},
    {GachaTicket, "GACHA_TICKET"},
    {RoomAvatarMax, "ROOM_AVATAR_MAX"},
    {RoomCoordinateMax, "ROOM_COORDINATE_MAX"},
    {PartyStaminaPoint, "PARTY_STAMINA_POINT"},
};

const std::map<AttentionType, const char*> Attentions{
    {OutOfTermPurchase, "ITEM_SHOP_CONFIG_ATTENTION_OUT_OF_TERM_CANT_PURCHASE"},
    {EventClosedPurchase, "ITEM_SHOP_CONFIG_ATTENTION_EVENT_CLOSED_CANT_PURCHASE"},
    {StaminaMax, "ITEM_SHOP_CONFIG_ATTENTION_STAMINA_POINT_MAX_CANT_PURCHASE"},
    {NotStartStory, "ITEM_SHOP_CONFIG_ATTENTION_NOT_START_STORY_CANT_PURCHASE"},
    {MaxLoveRating, "ITEM_SHOP_CONFIG_ATTENTION_MAX_LOVE_RATING_CANT_USE"},
    {MaxInventory, "ITEM_SHOP_CONFIG_ATTENTION_MAX_INVENTORY_CANT_PURCHASE"},
    {DailyPurchaseLimit, "ITEM_SHOP_CONFIG_ATTENTION_DAILY_PURCHASE_LIMIT_COUNT"},
    {MaxPurchased, "ITEM_SHOP_CONFIG_ATTENTION_MAX_PURCHASED_CANT_PURCHASE"},
    {CollectEventClosedPurchase, "ITEM_SHOP_CONFIG_ATTENTION_COLLECT_EVENT_CLOSED_CANT_PURCHASE"},
    {MaxRoomCoordinate, "ITEM_SHOP_CONFIG_ATTENTION_MAX_ROOM_COORDINATE"},
    {PartyEventClosedPurchase, "ITEM_SHOP_CONFIG_ATTENTION_PARTY_EVENT_CLOSED_CANT_PURCHASE"},
};

}

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The item shop's categories, effects and wording.
namespace App::CommonUI::BuyItemModal::ItemShopConfig
{

inline constexpr std::int64_t MAX_INVENTORY_COUNT = 99'999'999;

enum class ShopCategoryType
{
    StoryTicketList,
    StaminaRecover,
    AvatarStorageUpItem,
    ParameterUpItem,
    FavorableUpItem,
    Card,
    CombinedsaleItem,
    Gacha,
    StorySale,
    ScenarioParameterUpItem,
    Avatar,
    ShopStoryTicketList,
    ShopStorySale,
    Epilogue,
    CollectItem,
    SpRecover,
    StaminaRecoverImmediate,
    SpRecoverImmediate,
    RookieEpilogue,
    RookieParameterUpItem,
    PartyStaminaRecoverImmediate,
    PartyStaminaRecover,
    PartyPointUpItem,
    PartyFeverItem,
    ArchiveParameterUpItem
};

enum class ItemEffectType
{
    UserItemCount,
    RemainTickets,
    StaminaPoint,
    MinigamePoint,
    LovePA,
    LovePB,
    MinigamePointScenario,
    GachaTicket,
    RoomAvatarMax,
    RoomCoordinateMax,
    PartyStaminaPoint
};

enum class AttentionType
{
    OutOfTermPurchase,
    EventClosedPurchase,
    StaminaMax,
    NotStartStory,
    MaxLoveRating,
    MaxInventory,
    DailyPurchaseLimit,
    MaxPurchased,
    CollectEventClosedPurchase,
    MaxRoomCoordinate,
    PartyEventClosedPurchase
};

namespace LocalizeKey
{
inline constexpr char ErrorModalTitle[] = "ITEM_SHOP_ERROR_TITLE";
inline constexpr char NotEnoughGemModalTitle[] = "ITEM_SHOP_ERROR_1_TITLE";
inline constexpr char NotEnoughGemModalMessage[] = "ITEM_SHOP_ERROR_1_MESSAGE";
inline constexpr char NotEnoughGemModalPositive[] = "ITEM_SHOP_ERROR_1_BUTTON1";
inline constexpr char NotEnoughGemModalNegative[] = "CANCEL";
inline constexpr char NotEnoughGoldModalTitle[] = "ITEM_SHOP_ERROR_2_TITLE";
inline constexpr char NotEnoughGoldModalMessage[] = "ITEM_SHOP_ERROR_2_MESSAGE";
inline constexpr char NotEnoughGoldModalPositive[] = "ITEM_SHOP_ERROR_2_BUTTON1";
inline constexpr char NotEnoughGoldModalNegative[] = "CANCEL";
}

/// As a shop record's `shop_category_cd` spells it.
std::string ShopCategoryCode(ShopCategoryType type);

/// By the item's category.
extern const std::map<std::string, std::vector<ItemEffectType>> ItemEffectTarget;

// String keys.
extern const std::map<ItemEffectType, const char*> StatusName;
extern const std::map<AttentionType, const char*> Attentions;

}

namespace App
{
namespace ItemShopConfig = CommonUI::BuyItemModal::ItemShopConfig;
}

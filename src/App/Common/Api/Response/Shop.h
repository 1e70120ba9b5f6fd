/*
 * Defines the records for the shop: items on sale, story sales, purchase limits, billing products,
 * and the balances that come back after a purchase. ShopItem::Item::item_target links the first
 * and the last, since its names are what ShopBuyItem::GetTargetValue accepts. Item limits are
 * joined to items by shop_item_cd. Flags and kinds are kept as plain integers, with small methods
 * or enums to interpret them. The lookups return pointers into the record's own vector.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct ShopItem
{
    struct Item
    {
        std::string shop_item_cd;
        std::string shop_item_name;
        std::string shop_item_description;
        std::string shop_category_cd;
        std::string shop_category_name;
        std::string item_cd;
        std::int64_t item_count = 0;
        std::string item_target; ///< Names of `ShopBuyItem::ItemTarget`, separated by commas.
        std::int64_t item_effect = 0;
        std::int64_t point_price = 0;
        std::int64_t gold_price = 0;
        std::int64_t purchase_limit_count = 0;
        std::int64_t limit_count = 0;
        std::int64_t one_time_limit_count = 0;
        std::int64_t order_no = 0;
        int show_flg = 0;
        // The item carries three separate periods: start and end, display_start and display_end,
        // and use_start and use_end. No method of this struct tests them, so the caller picks the
        // one it needs.
        std::int64_t start = 0;
        std::int64_t end = 0;
        std::int64_t display_start = 0;
        std::int64_t display_end = 0;
        std::int64_t use_start = 0;
        std::int64_t use_end = 0;
        int immediate_use_flg = 0;

        // A value other than 1, such as the default 0, gives false.
        bool ShowFlg() const { return show_flg == 1; }
        bool ImmediateUseFlg() const { return immediate_use_flg == 1; }
    };

    std::vector<Item> shop_item_list;

    // Searches by the code of the goods, while GetByShopItemCd searches by the code of the shop
    // entry. The two codes are separate fields, so do not pass one for the other.
    const Item* GetByItemCd(std::string_view itemCd) const [[clang::lifetimebound]];
    const Item* GetByShopItemCd(std::string_view shopItemCd) const [[clang::lifetimebound]];
};

struct ShopStory
{
    // Compare these with a std::string such as Story::category; == between two of the constants
    // themselves would compare addresses.
    struct ShopStoryCategory
    {
        static constexpr const char* Birthday = "birthday";
        static constexpr const char* Voice = "voice";
        static constexpr const char* Episode = "episode";
        static constexpr const char* Scenarioevent = "scenarioevent";
        static constexpr const char* Collectevent = "collectevent";
        static constexpr const char* Other = "other";
    };

    struct Story
    {
        struct Chara
        {
            std::string chara_cd;
        };

        std::string story_shop_cd;
        std::string combinedsale_cd;
        std::string category;
        std::int64_t start = 0;
        std::int64_t end = 0;
        std::vector<Chara> chara_list;

        bool IsContainsCharaCd(const std::vector<std::string>& charaCds) const;
        bool IsActive(std::int64_t now) const;
    };

    std::vector<Story> shop_story_list;
};

/// The player's balances after a purchase. An event parameter is -1 when the purchase did not concern that kind.
struct ShopBuyItem
{
    // Has to stay a scoped enum, because its enumerators share their names with data members of
    // ShopBuyItem and would clash with them otherwise. party_point and party_stamina_point have no
    // enumerator, so they are read from their fields directly.
    enum class ItemTarget
    {
        None,
        stamina_p,
        minigame_p,
        love_p1,
        love_p2,
        event_parameter,
        room_avatar_max,
        room_coordinate_max
    };

    struct ScenarioEventBonus
    {
        std::string bonus_cd;
    };

    std::int64_t point = 0;
    std::int64_t point_free = 0;
    std::int64_t point_purchased = 0;
    std::int64_t gold = 0;
    std::string item_cd;
    std::int64_t item_count = 0;
    std::int64_t user_avatar_id = 0;
    std::int64_t avatar_p = 0;
    std::int64_t minigame_p = 0;
    std::int64_t stamina_p = 0;
    std::int64_t love_p1 = 0;
    std::int64_t love_p2 = 0;
    std::int64_t room_avatar_max = 0;
    std::int64_t room_coordinate_max = 0;
    // The default is 0, not -1, so in a record that was never filled this field counts as a value,
    // and GetTargetValue gives 0 for an event parameter without looking at the next two.
    std::int64_t scenario_event_parameter = 0;
    std::int64_t collect_event_parameter = 0;
    std::int64_t rookie_event_parameter = 0;
    std::int64_t party_point = 0;
    std::int64_t party_stamina_point = 0;
    std::vector<ScenarioEventBonus> scenario_event_bonus_list;
    // Shares the element type of the scenario event's list, so a change to ScenarioEventBonus
    // affects both.
    std::vector<ScenarioEventBonus> rookie_event_bonus_list;

    static ItemTarget StringToItemTarget(std::string_view text);
    /// The new value of an effect target; 0 for a text that names none.
    std::int64_t GetTargetValue(std::string_view text) const;
};

struct ShopGetLimitItem
{
    struct Item
    {
        std::string shop_item_cd;
        std::string constraint_type;
        std::int64_t buy_count = 0;
        std::int64_t buy_limit = 0;
    };

    std::vector<Item> shop_list;

    const Item* GetByShopItemCd(std::string_view shopItemCd) const [[clang::lifetimebound]];
};

struct ShopListBillingProduct
{
    // Point is 0 and Subscription is 1; purchase_type is a plain int, so it needs a cast before it
    // is compared with these.
    enum class PurchaseType
    {
        Point,
        Subscription
    };

    struct BillingProductInfo
    {
        std::string billing_product_cd;
        std::string promote_package_cd;
        std::string product_name;
        int free_quantity = 0;
        int quantity = 0;
        int price = 0;
        int priority = 0;
        std::string description;
        std::string inapp;     ///< The store's product identifier.
        int purchase_type = 0; ///< A `PurchaseType`.
        int sale_type = 0;
        std::string image_filename;
        int buy_count = 0;
        int limit_count = 0;
        // An int, unlike the 64-bit times elsewhere in the shop records; IsActive widens it when
        // comparing, so nothing is cut off there. The default 0 is not an open bound: an end left
        // at 0 closes the product for any time after 0.
        int start = 0;
        int end = 0;
        std::vector<std::string> present_item_cds;

        /// Here -1, not 0, marks an open bound.
        bool IsActive(std::int64_t now) const;
    };

    std::string message;
    std::vector<BillingProductInfo> billingproducts;
};

struct PurchaseInfo
{
    int purchase_cash = 0;
};

/// The number that the contact and account-deletion pages are given for the player's purchases: four times the total
/// and four, worked out in 32 bits as the pages expect, wrapping round rather than overflowing.
std::int32_t PurchaseCode(int purchaseCash);

}

/*
 * Implements the lookups, time checks and effect values of the shop records, and describes their
 * fields for reading. A shop item names what it affects as text; after a purchase, ShopBuyItem
 * turns one such name into an ItemTarget and then into the new balance from its own fields.
 * Stories and billing products each test their own period of sale, with different rules for an
 * open bound. PurchaseCode stands apart and works on a plain number.
 */
#include "App/Common/Api/Response/Shop.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

const ShopItem::Item* ShopItem::GetByItemCd(std::string_view itemCd) const
{
    return FindBy(shop_item_list, &Item::item_cd, itemCd);
}

const ShopItem::Item* ShopItem::GetByShopItemCd(std::string_view shopItemCd) const
{
    return FindBy(shop_item_list, &Item::shop_item_cd, shopItemCd);
}

// True when the two lists share at least one character: a story with a and b matches a request for
// b and c. An empty list on either side gives false.
bool ShopStory::Story::IsContainsCharaCd(const std::vector<std::string>& charaCds) const
{
    return AnyOf(chara_list, [&](const Chara& chara) { return Contains(charaCds, chara.chara_cd); });
}

// Uses the shared InWindow rule, not the -1 rule of BillingProductInfo::IsActive, so the two are
// not interchangeable.
bool ShopStory::Story::IsActive(std::int64_t now) const
{
    return InWindow(now, start, end);
}

// The using enum makes names such as stamina_p mean the enumerators here. Without it they would
// mean the data members of the same name, which a static function cannot use. Text that is not in
// the table gives None.
ShopBuyItem::ItemTarget ShopBuyItem::StringToItemTarget(std::string_view text)
{
    using enum ItemTarget;
    return ValueOf(text,
                   {{"stamina_p", stamina_p},
                    {"minigame_p", minigame_p},
                    {"love_p1", love_p1},
                    {"love_p2", love_p2},
                    {"event_parameter", event_parameter},
                    {"room_avatar_max", room_avatar_max},
                    {"room_coordinate_max", room_coordinate_max}},
                   None);
}

// Takes a single name, so a comma-separated item_target has to be split first. There is no using
// enum here: the plain names after return are the fields, and the enumerators need their prefix. A
// new target needs an enumerator, a text in StringToItemTarget and a case here; with no default
// label, compilers can warn about a missing case.
std::int64_t ShopBuyItem::GetTargetValue(std::string_view text) const
{
    switch (StringToItemTarget(text))
    {
    case ItemTarget::stamina_p: return stamina_p;
    case ItemTarget::minigame_p: return minigame_p;
    case ItemTarget::love_p1: return love_p1;
    case ItemTarget::love_p2: return love_p2;
    case ItemTarget::room_avatar_max: return room_avatar_max;
    case ItemTarget::room_coordinate_max: return room_coordinate_max;
    // The target does not say which kind of event is meant, so the first parameter that is not -1
    // wins. With -1, 250 and -1 the result is 250. A parameter of 0 is a real value and ends the
    // search; if all three are -1, the result is 0.
    case ItemTarget::event_parameter:
        for (const std::int64_t parameter : {scenario_event_parameter, collect_event_parameter, rookie_event_parameter})
            if (parameter != -1)
                return parameter;
        break;
    case ItemTarget::None: break;
    }
    return 0;
}

const ShopGetLimitItem::Item* ShopGetLimitItem::GetByShopItemCd(std::string_view shopItemCd) const
{
    return FindBy(shop_list, &Item::shop_item_cd, shopItemCd);
}

// Both bounds are inclusive: with start 100 and end 200, the product is active at 200 but not at
// 201. With start 100 and end -1 it never closes.
bool ShopListBillingProduct::BillingProductInfo::IsActive(std::int64_t now) const
{
    return (start == -1 || start <= now) && (end == -1 || now <= end);
}

// The names must match the struct members exactly, or the code does not compile. A new field has
// to be added both in the header and here.
BOOST_DESCRIBE_STRUCT(ShopItem::Item, (),
                      (shop_item_cd, shop_item_name, shop_item_description, shop_category_cd, shop_category_name,
                       item_cd, item_count, item_target, item_effect, point_price, gold_price, purchase_limit_count,
                       limit_count, one_time_limit_count, order_no, show_flg, start, end, display_start, display_end,
                       use_start, use_end, immediate_use_flg))
BOOST_DESCRIBE_STRUCT(ShopItem, (), (shop_item_list))
BOOST_DESCRIBE_STRUCT(ShopStory::Story::Chara, (), (chara_cd))
BOOST_DESCRIBE_STRUCT(ShopStory::Story, (), (story_shop_cd, combinedsale_cd, category, start, end, chara_list))
BOOST_DESCRIBE_STRUCT(ShopStory, (), (shop_story_list))
BOOST_DESCRIBE_STRUCT(ShopBuyItem::ScenarioEventBonus, (), (bonus_cd))
BOOST_DESCRIBE_STRUCT(ShopBuyItem, (),
                      (point, point_free, point_purchased, gold, item_cd, item_count, user_avatar_id, avatar_p,
                       minigame_p, stamina_p, love_p1, love_p2, room_avatar_max, room_coordinate_max,
                       scenario_event_parameter, collect_event_parameter, rookie_event_parameter, party_point,
                       party_stamina_point, scenario_event_bonus_list, rookie_event_bonus_list))
BOOST_DESCRIBE_STRUCT(ShopGetLimitItem::Item, (), (shop_item_cd, constraint_type, buy_count, buy_limit))
BOOST_DESCRIBE_STRUCT(ShopGetLimitItem, (), (shop_list))
BOOST_DESCRIBE_STRUCT(ShopListBillingProduct::BillingProductInfo, (),
                      (billing_product_cd, promote_package_cd, product_name, free_quantity, quantity, price, priority,
                       description, inapp, purchase_type, sale_type, image_filename, buy_count, limit_count, start, end,
                       present_item_cds))
BOOST_DESCRIBE_STRUCT(ShopListBillingProduct, (), (message, billingproducts))
BOOST_DESCRIBE_STRUCT(PurchaseInfo, (), (purchase_cash))

std::int32_t PurchaseCode(int purchaseCash)
{
    // Unsigned arithmetic wraps by definition, where signed overflow would be undefined. For
    // example, 1000 gives 4004, -1 gives 0, and 536870911 reaches 2147483648, which becomes
    // -2147483648 in the signed result.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(purchaseCash) * 4u + 4u);
}

}

RECORD_READER(App::Common::Api::ShopItem);
RECORD_READER(App::Common::Api::ShopStory);
RECORD_READER(App::Common::Api::ShopBuyItem);
RECORD_READER(App::Common::Api::ShopGetLimitItem);
RECORD_READER(App::Common::Api::ShopListBillingProduct);
RECORD_READER(App::Common::Api::PurchaseInfo);

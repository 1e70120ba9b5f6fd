/*
 * Finds set sales and their items by code, picks the items on offer at a given time, and describes
 * both families of sale records for the record reader. Code lookups return pointers into the
 * stored lists, while the time filter builds a new vector. Descriptions run from the innermost
 * types outwards, and the two reader lines at the end name the outer records.
 */
#include "App/Common/Api/Response/Combinedsale.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

// Returns the whole item, not its code, despite the name. The search covers this sale only, so the
// right sale has to be found first, usually with GetByCombinedsaleCd.
const ShopCombinedsale::Combinedsale::CombinedsaleItem* ShopCombinedsale::Combinedsale::GetCombinedsaleItemCd(
    std::string_view combinedsaleItemCd) const
{
    return FindBy(combinedsale_item_list, &CombinedsaleItem::combinedsale_item_cd, combinedsaleItemCd);
}

const ShopCombinedsale::Combinedsale* ShopCombinedsale::GetByCombinedsaleCd(std::string_view combinedsaleCd) const
{
    // The pointer leads into shop_combinedsale_list, so replacing or growing that vector
    // invalidates it.
    return FindBy(shop_combinedsale_list, &Combinedsale::combinedsale_cd, combinedsaleCd);
}

std::vector<ShopListCombinedsale::Combinedsale::CombinedsaleItem> ShopListCombinedsale::Combinedsale::
    GetCombinedsaleItemList(std::int64_t now) const
{
    // Each item is judged by its own start and end; the window of the sale around it is not
    // checked. At time 150 an item running from 100 to 200 is kept and one from 300 to 400 is
    // dropped. The result holds copies, so a thumbnail set on one of them does not reach the
    // stored item.
    return Filter(combinedsale_item_list,
                  [&](const CombinedsaleItem& item) { return InWindow(now, item.start, item.end); });
}

// Only listed members are part of a description. The thumbnail and headline textures of
// ShopListCombinedsale are left out on purpose of their role: they are set at run time and are not
// response data. New response fields must be added both to the struct and here.
BOOST_DESCRIBE_STRUCT(ShopCombinedsale::Combinedsale::CombinedsaleItem::Present, (),
                      (present_cd, order_no, item_name, item_count, description))
BOOST_DESCRIBE_STRUCT(ShopCombinedsale::Combinedsale::CombinedsaleItem::Letter, (), (letter_cd, order_no, description))
BOOST_DESCRIBE_STRUCT(ShopCombinedsale::Combinedsale::CombinedsaleItem::SpecialStory, (),
                      (special_story_cd, order_no, description))
BOOST_DESCRIBE_STRUCT(ShopCombinedsale::Combinedsale::CombinedsaleItem::Still, (), (still_cd, order_no, description))
BOOST_DESCRIBE_STRUCT(ShopCombinedsale::Combinedsale::CombinedsaleItem::Title, (), (title_cd, order_no, description))
BOOST_DESCRIBE_STRUCT(ShopCombinedsale::Combinedsale::CombinedsaleItem, (),
                      (combinedsale_item_cd, item_cd, item_name, shop_item_cd, gold_price, point_price,
                       undiscounted_gold_price, undiscounted_point_price, one_time_limit_count, description, order_no,
                       limit_time, image_filename, present_list, letter_list, special_story_list, still_list,
                       title_list))
BOOST_DESCRIBE_STRUCT(ShopCombinedsale::Combinedsale, (),
                      (combinedsale_cd, filter_type, sale_name, chara_cd, description, sale_mst_type, digest_ticket_cd,
                       bgm_cd, story_shop_flg, combinedsale_item_list))
BOOST_DESCRIBE_STRUCT(ShopCombinedsale, (), (shop_combinedsale_list))
BOOST_DESCRIBE_STRUCT(ShopListCombinedsale::Combinedsale::CombinedsaleItem::Present, (), (item_name, present_item_cd))
BOOST_DESCRIBE_STRUCT(ShopListCombinedsale::Combinedsale::CombinedsaleItem, (),
                      (user_shop_condition_id, shop_item_cd, billing_product_cd, inapp, icon_card_cd, present_list,
                       price, item_cd, combinedsale_item_cd, sale_message, start, end, constraint_type, buy_count,
                       buy_limit, has_story_flg))
BOOST_DESCRIBE_STRUCT(ShopListCombinedsale::Combinedsale, (),
                      (combinedsale_cd, filter_type, chara_cd, start, end, has_all_story_flg, is_inapp_flg,
                       combinedsale_item_list))
BOOST_DESCRIBE_STRUCT(ShopListCombinedsale, (), (combinedsale_list))

}

// Placed after the descriptions and outside the namespace, hence the full names. Nested types need
// no line of their own here.
RECORD_READER(App::Common::Api::ShopCombinedsale);
RECORD_READER(App::Common::Api::ShopListCombinedsale);

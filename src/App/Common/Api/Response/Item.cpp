/*
 * Looks up items by code or category and ties the item records to their readers. ItemMst holds the
 * descriptions of items and ItemList holds counts, and item_cd joins the two: items picked by
 * category from ItemMst can be passed to ItemList to see whether one of them is listed.
 */
#include "App/Common/Api/Response/Item.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

const ItemMst::Item* ItemMst::GetByItemCd(std::string_view itemCd) const
{
    return FindBy(item_mst_list, &Item::item_cd, itemCd);
}

std::vector<ItemMst::Item> ItemMst::GetItemsByCategoryCds(const std::vector<std::string>& categoryCds) const
{
    // Tests category_cd alone, not parent_category_cd, so naming a parent does not bring in its
    // children. An empty categoryCds gives an empty result.
    return Filter(item_mst_list, [&](const Item& item) { return Contains(categoryCds, item.category_cd); });
}

std::string ItemMst::GetImageFilename(std::string_view itemCd) const
{
    const Item* item = GetByItemCd(itemCd);
    // An unknown code and an item without an image both give an empty string; use GetByItemCd to
    // tell them apart.
    return item ? item->image_filename : "";
}

const ItemList::Item* ItemList::GetByItemCd(std::string_view itemCd) const
{
    return FindBy(item_list, &Item::item_cd, itemCd);
}

bool ItemList::IsExistByItemCd(std::string_view itemCd) const
{
    // Being listed is enough: an entry with item_count 0 still gives true, and the use period is
    // not looked at.
    return FindBy(item_list, &Item::item_cd, itemCd) != nullptr;
}

bool ItemList::IsExistByItems(const std::vector<ItemMst::Item>& items) const
{
    // One listed item suffices, and an empty items gives false.
    return AnyOf(items, [this](const ItemMst::Item& item) { return IsExistByItemCd(item.item_cd); });
}

BOOST_DESCRIBE_STRUCT(ItemMst::Item, (),
                      (item_cd, item_name, category_cd, parent_category_cd, category_type, category_name, description,
                       item_target, item_effect, use_limit, image_filename, start, end, use_start, use_end, gacha_cd))
BOOST_DESCRIBE_STRUCT(ItemMst, (), (item_mst_list))
BOOST_DESCRIBE_STRUCT(ItemList::Item, (), (item_cd, item_count, use_start, use_end))
BOOST_DESCRIBE_STRUCT(ItemList, (), (item_list))
BOOST_DESCRIBE_STRUCT(ItemUse, (),
                      (remaining_ticket_count, minigame_p, gacha_point, love_p_a, love_p_b, item_cd, item_count,
                       stamina_point, party_stamina_point, clothes_max, scenario_event_parameter,
                       scenario_event_chara_cd, scenario_event_partner_parameter, rookie_event_minigame_p,
                       archive_event_parameter, party_point))

}

RECORD_READER(App::Common::Api::ItemMst);
RECORD_READER(App::Common::Api::ItemList);
RECORD_READER(App::Common::Api::ItemUse);

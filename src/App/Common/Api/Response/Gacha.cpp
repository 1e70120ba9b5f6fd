/*
 * Puts the presents of a gacha in order after reading and ties the gacha records to their readers.
 * The field lists are split: those of GachaExec and its nested types come from GachaFields.h, and
 * the others stand here. GachaList needs both sets, since its held result contains GachaExec
 * types.
 */
#include "App/Common/Api/Response/Gacha.h"

#include "App/Common/Api/Response/GachaFields.h"
#include "App/Common/Api/Response/Lookup.h"

namespace App::Common::Api
{

void GachaList::GachaListInfo::OnAfterDeserialize()
{
    // Reorders the vector itself, so it has to run once present_list is filled; code that shows
    // the presents can then walk the list without looking at order_no. The pickup and portal
    // entries have no order_no and are left as they are. The gachas have one too, but this method
    // sees a single gacha and cannot order gacha_list.
    SortBy(present_list, &PresentListInfo::order_no);
}

// PresentInfo is not described for GachaDecide, because there it is an alias of GachaExec's type
// and a second description would be a redefinition.
BOOST_DESCRIBE_STRUCT(GachaDecide, (), (present_list))
BOOST_DESCRIBE_STRUCT(GachaList::LimitedMedalInfo, (), (gacha_cd, medal, item_cd))
BOOST_DESCRIBE_STRUCT(GachaList::ConvertGoldListInfo, (), (rarity, gold_count))
BOOST_DESCRIBE_STRUCT(GachaList::PriceInfo, (), (one, ten, discount))
BOOST_DESCRIBE_STRUCT(GachaList::GuaranteedInfo, (), (rarity, count))
BOOST_DESCRIBE_STRUCT(GachaList::RarityProbabilityListInfo, (), (item_rarity, probability))
BOOST_DESCRIBE_STRUCT(GachaList::ItemProbabilityListInfo, (), (item_rarity, present_cd, probability))
BOOST_DESCRIBE_STRUCT(GachaList::ProbabilityBaseInfo, (), (rarity_probability_list, item_probability_list))
BOOST_DESCRIBE_STRUCT(GachaList::RarityProbabilityInfo, (), (normal, over4, over5))
BOOST_DESCRIBE_STRUCT(GachaList::PickupItemListInfo, (), (present_cd))
BOOST_DESCRIBE_STRUCT(GachaList::PortalListInfo, (), (card_cd, card_disp_type, item_cd, description))
BOOST_DESCRIBE_STRUCT(GachaList::PresentListInfo, (), (present_cd, order_no, new_disp_flg))
BOOST_DESCRIBE_STRUCT(GachaList::GachaListInfo, (),
                      (gacha_cd, gacha_name, event_flg, category, order_no, draw_again_flg, draw_again_limit,
                       draw_remaining_count, discount_flg, free_flg, purchase_only_flg, draw_type, gacha_type, start,
                       end, new_flg, draw_count, ten_discount_flg, ten_discount_original_price, ten_discount_start,
                       ten_discount_serial, price, guaranteed, exec_count, rarity_probability, pickup_item_list,
                       portal_list, present_list))
BOOST_DESCRIBE_STRUCT(GachaList::HoldGachaResultInfo, (),
                      (gacha_cd, present_list, draw_remaining_count, period_flg, synthesis_card_list,
                       convert_gold_card_list))
BOOST_DESCRIBE_STRUCT(GachaList, (),
                      (gold, point, medal, over4_medal, over5_medal, limited_medal, convert_gold_list, gacha_list,
                       hold_gacha_result))

}

RECORD_READER(App::Common::Api::GachaExec);
RECORD_READER(App::Common::Api::GachaDecide);
RECORD_READER(App::Common::Api::GachaList);

/*
 * Describes GachaExec and its nested types in one place, so that more than one source file can
 * make readers for records that contain them. CardFields.h comes along because GachaExec also
 * holds lists of card types.
 */
#pragma once

// The field lists that other records' readers need too. For source files only.

#include "App/Common/Api/Response/CardFields.h"
#include "App/Common/Api/Response/Gacha.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

// Each list has to follow its struct in Gacha.h: a misspelt name fails to compile, but a forgotten
// one goes unnoticed. PopupPromoteCombinedsaleItem leaves out thumbnail, which is not part of the
// data read.
BOOST_DESCRIBE_STRUCT(GachaExec::PresentInfo, (), (rarity, hit_present_cd, give_present_cd, new_flg))
BOOST_DESCRIBE_STRUCT(GachaExec::LimitedMedalInfo, (), (gacha_cd, medal))
BOOST_DESCRIBE_STRUCT(GachaExec::UnlockVoiceInfo, (), (card_cd))
BOOST_DESCRIBE_STRUCT(GachaExec::PopupPromoteCombinedsaleItem::Present, (), (item_name, present_item_cd))
BOOST_DESCRIBE_STRUCT(GachaExec::PopupPromoteCombinedsaleItem, (),
                      (user_shop_condition_id, shop_item_cd, billing_product_cd, inapp, icon_card_cd, present_list,
                       price, item_cd, combinedsale_cd, combinedsale_item_cd, start, end, constraint_type, buy_count,
                       buy_limit))
BOOST_DESCRIBE_STRUCT(GachaExec, (),
                      (gold, point, medal, present_list, limited_medal, convert_gold_card_list, unlock_voice_list,
                       synthesis_card_list, continue_flg, popup_promote_combinedsale, feedback_item_count))

}

/*
 * Lists the fields of MinigameStart, MinigameExec and their nested records, so that more than one
 * source file can build readers on them. Minigame.cpp includes it for the readers of those two
 * records; the remaining minigame records are described there.
 */
#pragma once

// The field lists that other records' readers need too. For source files only.

#include "App/Common/Api/Response/CommuAddPointFields.h"
#include "App/Common/Api/Response/Minigame.h"
#include "App/Common/Api/Response/OtherUserFields.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

// A description must stand in the same namespace as its type. A member added in Minigame.h stays
// unknown to code that walks these lists until it is named here too; ResultInfo's specialTimeRate,
// isGood and isExcellent are not named.
BOOST_DESCRIBE_STRUCT(MinigameStart::EffectInfo, (),
                      (order_no, chara_image_cd, background_image_cd, serif, voice_sheet, voice_cd))
BOOST_DESCRIBE_STRUCT(MinigameStart::ResultInfo, (),
                      (probability, add_gold, add_minigame_p, add_experience_p, add_tension, status))
BOOST_DESCRIBE_STRUCT(MinigameStart, (),
                      (minigame_effect_cd, effect_name, effect_type, effect_info, result_info, require_stamina,
                       special_time_disable_flg, special_time_remaining_count))
BOOST_DESCRIBE_STRUCT(MinigameExec::RentaledFriendInfo, (), (friend_search_code, is_guest_flg, leader_card_info))
BOOST_DESCRIBE_STRUCT(MinigameExec::TreasurePresentInfo, (), (present_item_cd, hit_flg))
BOOST_DESCRIBE_STRUCT(MinigameExec::CollectItemData, (),
                      (total_count, get_minigame_count, get_fever_count, get_skill_bonus_count))
BOOST_DESCRIBE_STRUCT(MinigameExec, (),
                      (add_gold, after_gold, add_minigame_p, after_minigame_p, stamina_p, chara_cd,
                       after_partner_minigame_p, result_status, rentaled_friend, bonus_present_list, collect_item_info,
                       commu_add_point_list))

}

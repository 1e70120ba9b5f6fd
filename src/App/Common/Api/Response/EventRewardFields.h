#pragma once

// The field lists that other records' readers need too. For source files only.

#include "App/Common/Api/Response/EventReward.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

BOOST_DESCRIBE_STRUCT(EventReward, (),
                      (type, order_no, present_cd, item_cd, card_cd, avatar_item_cd, letter_cd, special_story_cd,
                       still_cd, title_cd))
BOOST_DESCRIBE_STRUCT(EventRewardLists, (), (present_list, letter_list, special_story_list, still_list, title_list))
BOOST_DESCRIBE_STRUCT(EventBgm, (), (scene, sound_cd, sheet, restart_flg))

}

/*
 * Describes the game start record and its two nested records for the reader.
 */
#include "App/Common/Api/Response/UserGameStart.h"

#include "App/Common/Api/Response/GachaFields.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

// Only the types declared within this record are described here. The elements of the held gacha's
// lists, such as `GachaExec::PresentInfo`, are not among them.
BOOST_DESCRIBE_STRUCT(UserGameStart::BannedInfo, (), (notice_title, notice_message))
BOOST_DESCRIBE_STRUCT(UserGameStart::HoldGachaInfo, (),
                      (gacha_cd, present_list, draw_remaining_count, period_flg, convert_gold_card_list,
                       synthesis_card_list))
BOOST_DESCRIBE_STRUCT(UserGameStart, (),
                      (tutorial_id, first_login_flg, init_user_flg, friend_search_code, next_ticket_cd,
                       next_ticket_chapter_cd, banned, hold_gacha_result))

}

RECORD_READER(App::Common::Api::UserGameStart);

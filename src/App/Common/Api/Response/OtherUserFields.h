#pragma once

// The field lists that other records' readers need too. For source files only.

#include "App/Common/Api/Response/OtherUser.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

BOOST_DESCRIBE_STRUCT(BaseUserStatus, (),
                      (nickname, introduction, friend_search_code, chara_cd, avatar_p, first_login, last_login,
                       clear_chara_count, deck_p, follow_flg, follower_flg))
BOOST_DESCRIBE_STRUCT(OtherUserStatus::CardInfo, (), (card_cd, synthesis_count, parameter, changed_flg))
BOOST_DESCRIBE_STRUCT(OtherUserStatus::TitleInfo, (), (position, title_cd))
BOOST_DESCRIBE_STRUCT(OtherUserStatus, (BaseUserStatus), (leader_card_info, set_title_info))

}

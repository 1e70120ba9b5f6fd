/*
 * Describes the player status records for their readers and passes two values of a status on to
 * the rest of the client. The hook of the full and of the short status hands the character code to
 * the selected character observer and the tutorial id to the time log. Both targets lie outside
 * the record, so the status published last wins, whichever kind it is.
 */
#include "App/Common/Api/Response/UserStatus.h"

#include "App/Common/Api/Response/StatusObserver.h"
#include "App/Common/Utility/TimeLog.h"
#include "Engine/Core/Container.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{
namespace
{

// Takes the two values instead of a record, because the full and the short status have no common
// base.
void PublishStatus(const std::string& charaCd, int tutorialId)
{
    // The observer is optional: where none resolves, this step is skipped and the tutorial id is
    // still written.
    if (auto* observer = TryResolve<ISelectedCharaObserver>())
        observer->SetSelectedCharaCd(charaCd);
    Utility::TimeLog::CurrentCircumstances().tutorialId = tutorialId;
}

}

// Has to run after the fields are filled, for it publishes what they hold at that moment; a
// default record would publish an empty code and tutorial id 0.
void UserStatus::OnAfterDeserialize()
{
    PublishStatus(chara_cd, tutorial_id);
}

void UserStatusMin::OnAfterDeserialize()
{
    PublishStatus(chara_cd, tutorial_id);
}

// Static constants such as `TypeParameter` are no part of a record and are not listed.
BOOST_DESCRIBE_STRUCT(UserStatus::MissionListInfo, (), (mission_cd, type))
BOOST_DESCRIBE_STRUCT(UserStatus::Subscription, (),
                      (subscription_flg, started_at, ended_at, daily_enable_show_flg, subscription_enable_show_flg))
BOOST_DESCRIBE_STRUCT(UserStatus::TitleInfo, (), (position, title_cd))
BOOST_DESCRIBE_STRUCT(UserStatus, (),
                      (chara_cd, nickname, birthday, stamina_point, gold, point, point_free, point_purchased, love_p_a,
                       love_p_b, love_p_c, clear_count, follow_count, max_follow_count, follower_count,
                       max_follower_count, total_received_like_count, avatar_count, room_avatar_max,
                       room_coordinate_max, loginstamp_cd, friend_search_code, introduction, minigame_p, avatar_p,
                       route, mission_list, avatar_chara_cd, avatar_thumbnail_url, story_status, all_routes_clear_flg,
                       mission_minigame_p_base, created_at, remain_tickets, reset_tickets_range, reset_tickets_at,
                       tutorial_id, card_cd, contactus_identity, subscription, init_story_flg, is_epilog_unread_flg,
                       set_title_info, deck_card_max))
BOOST_DESCRIBE_STRUCT(UserStatusMin, (),
                      (chara_cd, gold, point, point_free, point_purchased, minigame_p, mission_minigame_p_base,
                       avatar_p, stamina_point, remain_tickets, card_cd, friend_search_code, nickname, birthday,
                       tutorial_id))
BOOST_DESCRIBE_STRUCT(UserContactUs, (), (contactus_identity))
BOOST_DESCRIBE_STRUCT(UserIdfa, (), (validate))

}

RECORD_READER(App::Common::Api::UserStatus);
RECORD_READER(App::Common::Api::UserStatusMin);
RECORD_READER(App::Common::Api::UserContactUs);
RECORD_READER(App::Common::Api::UserIdfa);

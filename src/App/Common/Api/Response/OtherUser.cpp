/*
 * Derives the follow relation from the two follow flags and sets up the readers for both user
 * records.
 */
#include "App/Common/Api/Response/OtherUser.h"

#include "App/Common/Api/Response/OtherUserFields.h"

namespace App::Common::Api
{

BaseUserStatus::FollowStatus BaseUserStatus::PlayerFollowStatus() const
{
    if (follow_flg == 1 && follower_flg == 1)
        return FollowStatus::Mutual;
    if (follow_flg == 1 && follower_flg == 0)
        return FollowStatus::Follow;
    if (follow_flg == 0 && follower_flg == 1)
        return FollowStatus::Follower;
    // Also the result when a flag is neither 0 nor 1: 2 and 1 give None.
    return FollowStatus::None;
}

}

RECORD_READER(App::Common::Api::BaseUserStatus);
RECORD_READER(App::Common::Api::OtherUserStatus);

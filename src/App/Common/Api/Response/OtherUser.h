/*
 * Describes another user as the player sees them: a base profile with the follow flags in both
 * directions, extended by a leader card and a set of titles. The relation isn't stored but worked
 * out from the flags at each call.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct BaseUserStatus
{
    enum class FollowStatus
    {
        None,
        Follow,
        Follower,
        Mutual
    };

    std::string nickname;
    std::string introduction;
    std::string friend_search_code;
    std::string chara_cd;
    int avatar_p = 0;
    std::int64_t first_login = 0;
    std::int64_t last_login = 0;
    int clear_chara_count = 0;
    int deck_p = 0;
    int follow_flg = 0;   ///< The player follows this user.
    int follower_flg = 0; ///< This user follows the player.

    bool FollowFlg() const { return follow_flg == 1; }
    bool FollowerFlg() const { return follower_flg == 1; }
    // Writes exactly 0 or 1, the only values that PlayerFollowStatus matches. The next
    // PlayerFollowStatus call reflects the change at once.
    void SetFollowFlg(bool value) { follow_flg = value ? 1 : 0; }
    void SetFollowerFlg(bool value) { follower_flg = value ? 1 : 0; }
    FollowStatus PlayerFollowStatus() const;
};

// The inherited profile fields belong to the same record as the two members added here.
struct OtherUserStatus : BaseUserStatus
{
    struct CardInfo
    {
        std::string card_cd;
        int synthesis_count = 0;
        std::int64_t parameter = 0;
        int changed_flg = 0;

        bool ChangeIllustFlg() const { return changed_flg == 1; }
    };

    struct TitleInfo
    {
        int position = 0;
        std::string title_cd;
    };

    Nested<CardInfo> leader_card_info;
    std::vector<TitleInfo> set_title_info;
};

}

/*
 * Holds the player's status in a full and in a short form, beside two small records of one field
 * each. Both forms publish their character code and tutorial id through `OnAfterDeserialize`, so
 * reading one can have an effect outside the record. Several states are kept as plain ints, and
 * the enums and `Flg` methods give them their meaning.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct UserStatus
{
    enum class StoryStatusType
    {
        Tu1,
        Tu2,
        Nml,
        Ned,
        Ped,
        Nss
    };

    struct MissionListInfo
    {
        // To compare with `type`.
        static constexpr const char* TypeParameter = "parameter";

        std::string mission_cd;
        std::string type;
    };

    // The enums name the values of the int fields below. A default record holds 0 in all three,
    // which reads as `False` and `GrantedAndViewed`, not as `NotSupported` or `UnGranted`.
    struct Subscription
    {
        enum class SubscriptionFlgType
        {
            NotSupported = -1,
            False,
            True
        };

        enum class EnableShowFlgType
        {
            // The next names count on from here, to 0 and 1, so one inserted between them would
            // shift the numbers that the int fields are compared with.
            UnGranted = -1,
            GrantedAndViewed,
            GrantedAndUnviewed
        };

        int subscription_flg = 0; ///< A `SubscriptionFlgType`.
        int started_at = 0;
        int ended_at = 0;
        int daily_enable_show_flg = 0;        ///< An `EnableShowFlgType`.
        int subscription_enable_show_flg = 0; ///< An `EnableShowFlgType`.
    };

    struct TitleInfo
    {
        int position = 0;
        std::string title_cd;
    };

    std::string chara_cd;
    std::string nickname;
    std::string birthday;
    int stamina_point = 0;
    std::int64_t gold = 0;
    std::int64_t point = 0; ///< Gems, free and purchased together.
    std::int64_t point_free = 0;
    std::int64_t point_purchased = 0;
    int love_p_a = 0;
    int love_p_b = 0;
    int love_p_c = 0;
    int clear_count = 0;
    int follow_count = 0;
    int max_follow_count = 0;
    int follower_count = 0;
    int max_follower_count = 0;
    int total_received_like_count = 0;
    int avatar_count = 0;
    int room_avatar_max = 0;
    int room_coordinate_max = 0;
    std::string loginstamp_cd;
    std::string friend_search_code;
    std::string introduction;
    int minigame_p = 0;
    int avatar_p = 0;
    std::string route;
    std::vector<MissionListInfo> mission_list;
    std::string avatar_chara_cd;
    std::string avatar_thumbnail_url;
    StoryStatusType story_status = StoryStatusType::Tu1;
    int all_routes_clear_flg = 0;
    int mission_minigame_p_base = 0;
    std::int64_t created_at = 0;
    int remain_tickets = 0;
    int reset_tickets_range = 0; ///< Seconds between two free story tickets.
    int reset_tickets_at = 0;    ///< When the last one was given.
    int tutorial_id = 0;
    std::string card_cd;
    std::string contactus_identity;
    Nested<Subscription> subscription;
    int init_story_flg = 0;
    int is_epilog_unread_flg = 0;
    std::vector<TitleInfo> set_title_info;
    // The only number in this record that does not start at 0: it stays 2 until something sets it.
    int deck_card_max = 2;

    bool InitStoryFlg() const { return init_story_flg == 1; }
    bool IsEpilogUnreadFlg() const { return is_epilog_unread_flg == 1; }
    // With a maximum of 100 and 98 avatars, 2 more fit and 3 do not. The sum must stay within an
    // int.
    bool HasEnoughRoom(int quantity) const { return room_avatar_max >= quantity + avatar_count; }
    void OnAfterDeserialize();
};

// Repeats fields of `UserStatus` with the same names and types but no common base, so a change to
// a shared field has to be made in both.
struct UserStatusMin
{
    std::string chara_cd;
    std::int64_t gold = 0;
    std::int64_t point = 0;
    std::int64_t point_free = 0;
    std::int64_t point_purchased = 0;
    int minigame_p = 0;
    int mission_minigame_p_base = 0;
    int avatar_p = 0;
    int stamina_point = 0;
    int remain_tickets = 0;
    std::string card_cd;
    std::string friend_search_code;
    std::string nickname;
    std::string birthday;
    int tutorial_id = 0;

    void OnAfterDeserialize();
};

struct UserContactUs
{
    std::string contactus_identity;
};

struct UserIdfa
{
    int validate = 0;
};

}

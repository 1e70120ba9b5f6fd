/*
 * Defines the records for friends, likes, messages and the blacklist on top of the user types from
 * OtherUser.h. The friend lists and the blacklist hold OtherUserStatus entries, the like lists
 * hold an extended form of them, and FriendStatus extends BaseUserStatus with one player's deck,
 * titles and rankings. Flags are stored as int, and their accessors take 1 as true and any other
 * value as false.
 */
#pragma once

#include "App/Common/Api/Response/OtherUser.h"
#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

// Has the same shape as FriendFollowerList and FriendRecommendList but is a type of its own, so
// the compiler keeps the three from being mixed up.
struct FriendFollowList
{
    std::vector<OtherUserStatus> friend_list;
};

struct FriendFollowerList
{
    std::vector<OtherUserStatus> friend_list;
};

struct FriendRecommendList
{
    std::vector<OtherUserStatus> friend_list;
};

/// One other player's profile.
struct FriendStatus : BaseUserStatus
{
    // Adds the position to the shared card data. A card left at the default 0 is not taken for the
    // leader.
    struct DeckCardInfo : OtherUserStatus::CardInfo
    {
        int position = 0; ///< 1 is the leader.
    };

    using TitleInfo = OtherUserStatus::TitleInfo;

    struct RankingData
    {
        enum class Category
        {
            Avatar,
            Minigame
        };

        enum class Period
        {
            Daily,
            Weekly,
            Monthly,
            Total
        };

        // GetRankingData knows the names Avatar and Minigame here, and Daily, Weekly, Monthly and
        // Total in period_type.
        std::string category_type;
        std::string period_type;
        int rank = 0;
        int point = 0;
    };

    int minigame_p = 0;
    int follower_count = 0;
    int max_follower_count = 0;
    int total_received_like_count = 0;
    int like_flg = 0;
    std::vector<DeckCardInfo> deck_card_info;
    std::vector<TitleInfo> set_title_info;
    std::vector<RankingData> ranking_data;

    bool LikeFlg() const { return like_flg == 1; }
    std::int64_t GetDeckCharmParameter() const;
    const DeckCardInfo* GetLeaderCardInfo() const [[clang::lifetimebound]];
    // Null when no entry has both the category and the period, so check before reading rank or
    // point.
    const RankingData* GetRankingData(RankingData::Category category, RankingData::Period period) const
        [[clang::lifetimebound]];
};

struct BlacklistList
{
    std::vector<OtherUserStatus> black_list;
    // Not enforced by this struct: Exists looks at black_list alone, and comparing the list's size
    // with this number is left to the caller.
    int max_black_user_count = 0;

    bool Exists(std::string_view friendSearchCode) const;
};

struct LikeUserStatus : OtherUserStatus
{
    std::int64_t send_like = 0;     ///< When the player last sent a like.
    std::int64_t received_like = 0; ///< When the player last received one.
    int total_received_like_count = 0;
    // SendLikeFlg goes by this value alone and does not look at the time in send_like.
    int send_like_flg = 0;

    bool SendLikeFlg() const { return send_like_flg == 1; }
};

struct LikeList
{
    int daily_send_like_count = 0;
    int max_daily_send_like_count = 0;
    int daily_received_like_count = 0;
    int total_received_like_count = 0;
    std::vector<LikeUserStatus> send_like_user_list;
    std::vector<LikeUserStatus> received_like_user_list;
    std::vector<LikeUserStatus> mutual_follow_list;
};

struct LikeReceive
{
    int badge_count = 0;
    int received_like_count = 0;
    int get_gold = 0;
    std::string title;
    std::string message;
};

struct LikeSend
{
    std::string title;
    std::string message;
    int get_gold = 0;
};

struct FriendMessageList
{
    enum class SenderType
    {
        Friend,
        My,
        Other
    };

    struct MessageInfo
    {
        std::int64_t user_social_id = 0;
        std::string nickname;
        std::string introduction;
        std::string friend_search_code;
        std::string message_text;
        std::int64_t send_date = 0;
        // Stays Friend until something sets it, so a message built by hand counts as the friend's
        // unless the sender is given.
        SenderType sender_type = SenderType::Friend;
        std::string chara_cd;
        int greeting_flg = 0;

        bool GreetingFlg() const { return greeting_flg == 1; }
    };

    std::vector<MessageInfo> message_list;
};

struct FriendMessageSend
{
    std::int64_t message_id = 0;
};

}

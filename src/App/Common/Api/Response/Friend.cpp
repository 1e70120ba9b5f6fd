/*
 * Answers questions about another player's profile and about the blacklist, and lists the fields
 * of the friend, like and message records for their readers. The look-ups work on the vectors
 * afresh at each call and cache nothing, so their answers follow changes to the data.
 */
#include "App/Common/Api/Response/Friend.h"

#include "App/Common/Api/Response/Lookup.h"
#include "App/Common/Api/Response/OtherUserFields.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

std::int64_t FriendStatus::GetDeckCharmParameter() const
{
    // The total is kept in 64 bits, so it can pass the 32-bit limit of 2147483647. Two cards with
    // parameters 1200 and 800 give 2000, and an empty deck gives 0.
    std::int64_t sum = 0;
    for (const DeckCardInfo& card : deck_card_info)
        sum += card.parameter;
    return sum;
}

const FriendStatus::DeckCardInfo* FriendStatus::GetLeaderCardInfo() const
{
    // The leader is found by its position value and not by being first in the vector, so the order
    // of deck_card_info does not matter. Null comes back when no card has position 1, as with an
    // empty deck.
    return FindBy(deck_card_info, &DeckCardInfo::position, 1);
}

const FriendStatus::RankingData* FriendStatus::GetRankingData(RankingData::Category category,
                                                              RankingData::Period period) const
{
    using enum RankingData::Category;
    using enum RankingData::Period;
    // Both names must fit in the same entry, and they are parsed during the search because the
    // record keeps them as strings. An entry with "Minigame" and "Weekly" answers a request for
    // Category::Minigame and Period::Weekly, while one with "Minigame" and "Daily" passes the
    // first test and fails the second. A new category or period needs both an enum value and a
    // name in these tables.
    return FindIf(ranking_data, [&](const RankingData& data) {
        return ParseName<RankingData::Category>(data.category_type, {{"Avatar", Avatar}, {"Minigame", Minigame}}) ==
                   category &&
               ParseName<RankingData::Period>(
                   data.period_type, {{"Daily", Daily}, {"Weekly", Weekly}, {"Monthly", Monthly}, {"Total", Total}}) ==
                   period;
    });
}

bool BlacklistList::Exists(std::string_view friendSearchCode) const
{
    // The match is on friend_search_code, so another kind of user id will not do. An empty list
    // gives false.
    return FindBy(black_list, &OtherUserStatus::friend_search_code, friendSearchCode) != nullptr;
}

// A base class named in the second argument brings in the members it describes itself, so
// FriendStatus lists just its own fields and relies on the description of BaseUserStatus.
BOOST_DESCRIBE_STRUCT(FriendFollowList, (), (friend_list))
BOOST_DESCRIBE_STRUCT(FriendFollowerList, (), (friend_list))
BOOST_DESCRIBE_STRUCT(FriendRecommendList, (), (friend_list))
BOOST_DESCRIBE_STRUCT(FriendStatus::DeckCardInfo, (OtherUserStatus::CardInfo), (position))
BOOST_DESCRIBE_STRUCT(FriendStatus::RankingData, (), (category_type, period_type, rank, point))
BOOST_DESCRIBE_STRUCT(FriendStatus, (BaseUserStatus),
                      (minigame_p, follower_count, max_follower_count, total_received_like_count, like_flg,
                       deck_card_info, set_title_info, ranking_data))
BOOST_DESCRIBE_STRUCT(BlacklistList, (), (black_list, max_black_user_count))
BOOST_DESCRIBE_STRUCT(LikeUserStatus, (OtherUserStatus),
                      (send_like, received_like, total_received_like_count, send_like_flg))
BOOST_DESCRIBE_STRUCT(LikeList, (),
                      (daily_send_like_count, max_daily_send_like_count, daily_received_like_count,
                       total_received_like_count, send_like_user_list, received_like_user_list, mutual_follow_list))
BOOST_DESCRIBE_STRUCT(LikeReceive, (), (badge_count, received_like_count, get_gold, title, message))
BOOST_DESCRIBE_STRUCT(LikeSend, (), (title, message, get_gold))
BOOST_DESCRIBE_STRUCT(FriendMessageList::MessageInfo, (),
                      (user_social_id, nickname, introduction, friend_search_code, message_text, send_date, sender_type,
                       chara_cd, greeting_flg))
BOOST_DESCRIBE_STRUCT(FriendMessageList, (), (message_list))
BOOST_DESCRIBE_STRUCT(FriendMessageSend, (), (message_id))

}

RECORD_READER(App::Common::Api::FriendFollowList);
RECORD_READER(App::Common::Api::FriendFollowerList);
RECORD_READER(App::Common::Api::FriendRecommendList);
RECORD_READER(App::Common::Api::FriendStatus);
RECORD_READER(App::Common::Api::BlacklistList);
// LikeUserStatus has a reader of its own besides being the element type of the three lists in
// LikeList.
RECORD_READER(App::Common::Api::LikeUserStatus);
RECORD_READER(App::Common::Api::LikeList);
RECORD_READER(App::Common::Api::LikeReceive);
RECORD_READER(App::Common::Api::LikeSend);
RECORD_READER(App::Common::Api::FriendMessageList);
RECORD_READER(App::Common::Api::FriendMessageSend);

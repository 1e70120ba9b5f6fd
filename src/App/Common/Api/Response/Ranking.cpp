/*
 * Looks up entries in the ranking records and describes the records' fields so that they can be
 * read from a response. The lookups search the vectors that a read has filled and return pointers
 * into them, or null when nothing matches. The descriptions come in two layers:
 * BOOST_DESCRIBE_STRUCT names the bases and members of each struct, nested ones included, and
 * RECORD_READER then makes the outer records readable. A field that is missing from its
 * description is not seen by code that walks the description.
 */
#include "App/Common/Api/Response/Ranking.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

// Takes an int because ranking_category is stored as one; a caller with a Category has to cast it,
// so Avatar is 0 and Minigame is 1.
const RankingList::RankingInfo* RankingList::GetRankingInfo(int rankingCategory) const
{
    return FindBy(ranking_list, &RankingInfo::ranking_category, rankingCategory);
}

const EventRankingPartnerStatus::RankInfo* EventRankingPartnerStatus::GetRankInfoByEventCharaCd(
    std::string_view eventCharaCd) const
{
    return FindBy(rank_list, &RankInfo::event_chara_cd, eventCharaCd);
}

// Gives 0 both for a character without an entry and for one whose points are 0. A caller that must
// tell them apart uses GetRankInfoByEventCharaCd and tests for null.
int EventRankingPartnerStatus::GetMinigamePByEventCharaCd(std::string_view eventCharaCd) const
{
    const RankInfo* info = GetRankInfoByEventCharaCd(eventCharaCd);
    return info ? info->minigame_p : 0;
}

// These stay in the namespace of the structs, where Boost.Describe needs them in order to find
// them. The second argument lists the bases: a row type has to name RankingRow there, or its rank,
// nickname and other shared columns are lost to the description. RankingInfo::category is left out
// since it does not come with the response.
BOOST_DESCRIBE_STRUCT(RankingRow::CardInfo, (), (card_cd, synthesis_count, parameter))
BOOST_DESCRIBE_STRUCT(RankingRow::TitleInfo, (), (position, title_cd))
BOOST_DESCRIBE_STRUCT(RankingRow, (),
                      (rank, nickname, friend_search_code, clear_chara_count, leader_card_info, set_title_info))
BOOST_DESCRIBE_STRUCT(RankingList::RankingInfo::UserInfo, (RankingRow), (point, introduction))
BOOST_DESCRIBE_STRUCT(RankingList::RankingInfo, (), (last_timestamp, ranking_category, weekly, history))
BOOST_DESCRIBE_STRUCT(RankingList, (), (ranking_list))
BOOST_DESCRIBE_STRUCT(EventRankingList::RankingInfo, (RankingRow), (chara_cd, event_minigame_p, avatar_p))
BOOST_DESCRIBE_STRUCT(EventRankingList, (), (ranking_list, border_ranking_list))
BOOST_DESCRIBE_STRUCT(RookieRankingList, (EventRankingList), ())
BOOST_DESCRIBE_STRUCT(EventRankingPartnerList::RankingInfo, (RankingRow), (chara_cd, event_minigame_p))
BOOST_DESCRIBE_STRUCT(EventRankingPartnerList, (), (ranking_list, border_ranking_list))
BOOST_DESCRIBE_STRUCT(EventRankingPartnerStatus::RankInfo, (), (event_chara_cd, rank, rankin_flg, minigame_p))
BOOST_DESCRIBE_STRUCT(EventRankingPartnerStatus, (), (rank_list))
BOOST_DESCRIBE_STRUCT(CollectRankingList::RankingInfo, (RankingRow), (total_collect_count))
BOOST_DESCRIBE_STRUCT(CollectRankingList, (), (ranking_list, border_ranking_list))
BOOST_DESCRIBE_STRUCT(CollectRankingVoteList::RankingBase, (RankingRow), (vote_count))
BOOST_DESCRIBE_STRUCT(CollectRankingVoteList, (), (ranking_list, border_ranking_list))
BOOST_DESCRIBE_STRUCT(CollectRankingVoteStatus::RankInfo, (),
                      (collect_vote_chara_cd, rank, rankin_flg, vote_count, ranking_vote_count))
BOOST_DESCRIBE_STRUCT(CollectRankingVoteStatus, (), (rank_list))
BOOST_DESCRIBE_STRUCT(CollectRankingVoteChara::CharaRankingInfo, (), (rank, collect_vote_chara_cd, vote_count))
BOOST_DESCRIBE_STRUCT(CollectRankingVoteChara::GroupRankingInfo, (), (rank, group_cd, vote_count, group_name))
BOOST_DESCRIBE_STRUCT(CollectRankingVoteChara, (), (chara_ranking_list, group_ranking_list))
BOOST_DESCRIBE_STRUCT(PartyRankingList::RankingInfo, (RankingRow), (chara_cd, party_point, avatar_p))
BOOST_DESCRIBE_STRUCT(PartyRankingList, (), (ranking_list, border_ranking_list))

}

// Sits outside the namespace, hence the full names. Nested row types need no line here; they are
// reached through the record that holds them.
RECORD_READER(App::Common::Api::RankingList);
RECORD_READER(App::Common::Api::EventRankingList);
RECORD_READER(App::Common::Api::RookieRankingList);
RECORD_READER(App::Common::Api::EventRankingPartnerList);
RECORD_READER(App::Common::Api::EventRankingPartnerStatus);
RECORD_READER(App::Common::Api::CollectRankingList);
RECORD_READER(App::Common::Api::CollectRankingVoteList);
RECORD_READER(App::Common::Api::CollectRankingVoteStatus);
RECORD_READER(App::Common::Api::CollectRankingVoteChara);
RECORD_READER(App::Common::Api::PartyRankingList);

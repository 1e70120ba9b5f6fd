/*
 * Defines the records for the avatar, minigame, event, collect, vote and party rankings. The rows
 * of players derive from RankingRow and add the score columns of their own ranking, so code that
 * draws the shared columns can take a RankingRow reference. Several lists pair ranking_list with
 * border_ranking_list, both of one row type, which lets the same code handle either. The status
 * and character records hold entries without player columns and do not use RankingRow.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

/// The columns that every ranking shares.
struct RankingRow
{
    struct CardInfo
    {
        std::string card_cd;
        int synthesis_count = 0;
        int parameter = 0;
    };

    struct TitleInfo
    {
        int position = 0;
        std::string title_cd;
    };

    // The defaults describe a row that was never filled: rank 0, no name and no titles. RankingRow
    // has no virtual destructor, so do not delete a derived row through a pointer to it.
    int rank = 0;
    std::string nickname;
    std::string friend_search_code;
    int clear_chara_count = 0;
    Nested<CardInfo> leader_card_info;
    std::vector<TitleInfo> set_title_info;
};

struct RankingList
{
    // The order fixes the numbers that ranking_category is compared with, Avatar 0 and Minigame 1,
    // so new categories go at the end.
    enum class Category
    {
        Avatar,
        Minigame
    };

    struct RankingInfo
    {
        struct UserInfo : RankingRow
        {
            std::int64_t point = 0;
            std::string introduction;
        };

        std::int64_t last_timestamp = 0; ///< When the ranking was last tallied.
        int ranking_category = 0;        ///< A `Category`.
        std::vector<UserInfo> weekly;
        std::vector<UserInfo> history; ///< The all-time ranking.

        // Stays Avatar after a read, even where ranking_category is 1, unless other code sets it.
        Category category = Category::Avatar; ///< Not on the wire; `ranking_category` tells the category.
    };

    std::vector<RankingInfo> ranking_list;

    const RankingInfo* GetRankingInfo(int rankingCategory) const [[clang::lifetimebound]];
};

struct EventRankingList
{
    struct RankingInfo : RankingRow
    {
        std::string chara_cd;
        int event_minigame_p = 0;
        int avatar_p = 0;
    };

    std::vector<RankingInfo> ranking_list;
    std::vector<RankingInfo> border_ranking_list;
};

// Adds no fields, but is a type of its own, so it has its own description and reader and can be
// told apart from EventRankingList in overloads and templates.
struct RookieRankingList : EventRankingList
{
};

struct EventRankingPartnerList
{
    struct RankingInfo : RankingRow
    {
        std::string chara_cd;
        int event_minigame_p = 0;
    };

    std::vector<RankingInfo> ranking_list;
    std::vector<RankingInfo> border_ranking_list;
};

struct EventRankingPartnerStatus
{
    struct RankInfo
    {
        std::string event_chara_cd;
        int rank = 0;
        int rankin_flg = 0;
        int minigame_p = 0;

        // Exactly 1 counts as true; 0 and any other number give false.
        bool RankinFlg() const { return rankin_flg == 1; }
    };

    std::vector<RankInfo> rank_list;

    const RankInfo* GetRankInfoByEventCharaCd(std::string_view eventCharaCd) const [[clang::lifetimebound]];
    // Returns 0 when the character has no entry.
    int GetMinigamePByEventCharaCd(std::string_view eventCharaCd) const;
};

struct CollectRankingList
{
    struct RankingInfo : RankingRow
    {
        std::int64_t total_collect_count = 0;
    };

    std::vector<RankingInfo> ranking_list;
    std::vector<RankingInfo> border_ranking_list;
};

struct CollectRankingVoteList
{
    // Ranking and BorderRanking are two names for this one type, so they cannot be told apart by
    // overloading, and a field added here appears in both lists.
    struct RankingBase : RankingRow
    {
        int vote_count = 0;
    };

    using Ranking = RankingBase;

    using BorderRanking = RankingBase;

    std::vector<Ranking> ranking_list;
    std::vector<BorderRanking> border_ranking_list;
};

struct CollectRankingVoteStatus
{
    struct RankInfo
    {
        std::string collect_vote_chara_cd;
        int rank = 0;
        int rankin_flg = 0;
        int vote_count = 0;
        int ranking_vote_count = 0;

        bool RankinFlg() const { return rankin_flg == 1; }
    };

    std::vector<RankInfo> rank_list;
};

struct CollectRankingVoteChara
{
    // A row for a character, not a player, which is why it repeats rank instead of deriving from
    // RankingRow.
    struct CharaRankingInfo
    {
        int rank = 0;
        std::string collect_vote_chara_cd;
        int vote_count = 0;
    };

    struct GroupRankingInfo
    {
        int rank = 0;
        std::string group_cd;
        int vote_count = 0;
        std::string group_name;
    };

    std::vector<CharaRankingInfo> chara_ranking_list;
    std::vector<GroupRankingInfo> group_ranking_list;
};

struct PartyRankingList
{
    struct RankingInfo : RankingRow
    {
        std::string chara_cd;
        int party_point = 0;
        int avatar_p = 0;
    };

    std::vector<RankingInfo> ranking_list;
    std::vector<RankingInfo> border_ranking_list;
};

}

/*
 * Carries the player's side of collect events: progress and ranking, cleared routes, early
 * bonuses, item history, and the answers to using items or choosing a route or character. Several
 * codes have the same names as fields in the event master data. Most flags are integers for which
 * only 1 means set, read through small accessors. Pointers from the lookups refer to the record's
 * own vectors and must not outlive it.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct CollectUserStatus
{
    struct TouchRoute
    {
        std::string touch_route_cd;
        std::string chara_cd;
        int stage_no = 0;
        int touch_count = 0;
        int clear_flg = 0;

        // IsAllRouteCleared passes this method to all_of as a projection, so it has to stay
        // callable without arguments.
        bool ClearFlg() const { return clear_flg == 1; }
    };

    struct FeverInfoData
    {
        std::string fever_cd;
        // Text, unlike fever_end_time, so the two cannot be compared directly.
        std::string fever_time;
        std::int64_t fever_end_time = 0;
        int minigame_active_flg = 0;
        int story_active_flg = 0;

        bool MinigameActiveFlg() const { return minigame_active_flg == 1; }
        bool StoryActiveFlg() const { return story_active_flg == 1; }
    };

    int tutorial_end_flg = 0;
    std::int64_t entry_at = 0;
    Nested<FeverInfoData> fever_info;
    int total_get_collect_count = 0;
    int total_collect_count = 0;
    int ranking_collect_count = 0;
    int next_collect_count = 0;
    int ranking = 0;
    int ranking_tally_flg = 0;
    int rankin_flg = 0;
    std::string collect_bonus_cd;
    std::string voice_cd;
    std::string message_text;
    // GetCurrentRoute looks this code up in touch_route_list. If it matches no entry there is no
    // current route, even though the list may be full.
    std::string touch_select_route_cd;
    int touch_remain_count = 0;
    std::vector<TouchRoute> touch_route_list;
    std::string mypage_select_chara_cd;
    std::string mypage_disp_chara_cd;

    bool TutorialEndFlg() const { return tutorial_end_flg == 1; }
    bool RankingTallyFlg() const { return ranking_tally_flg == 1; }
    bool RankinFlg() const { return rankin_flg == 1; }
    // The entry time doubles as the flag: 0, the default, and negative values mean not entered.
    bool IsEntry() const { return entry_at > 0; }
    // Judged by the code alone; fever_end_time is not consulted. A record kept past that time
    // still reports the fever until fever_info is replaced or cleared.
    bool IsFeverActive() const { return !fever_info.fever_cd.empty(); }
    bool IsAllRouteCleared() const;
    const TouchRoute* GetCurrentRoute() const [[clang::lifetimebound]];
    bool IsRouteCleared(std::string_view routeCode) const;
};

struct CollectBonusEarlyList
{
    // The values follow from the order, None being 0 and Expired 4, so a new entry in the middle
    // would renumber the later ones.
    enum class EarlyBonusStatus
    {
        None,
        Available,
        Earned,
        EarnedAndReceived,
        Expired
    };

    struct EarlyBonus
    {
        EarlyBonusStatus status = EarlyBonusStatus::None;
        std::int64_t limit = 0;
        std::string bonus_cd;

        // Treats limit as a length in seconds, so 90 becomes a minute and a half. No clock is read
        // or subtracted.
        std::chrono::seconds Duration() const { return std::chrono::seconds(limit); }
        bool IsAvaiable() const { return status == EarlyBonusStatus::Available; }
        bool IsEarned() const
        {
            // A received bonus still counts as earned. Compare status with Earned itself to find
            // those not yet received.
            return status == EarlyBonusStatus::Earned || status == EarlyBonusStatus::EarnedAndReceived;
        }
        bool IsExpired() const { return status == EarlyBonusStatus::Expired; }
    };

    std::vector<EarlyBonus> early_bonus_list;

    const EarlyBonus* FindByBonusCode(std::string_view bonusCd) const [[clang::lifetimebound]];
};

struct CollectItemHistory
{
    struct HistoryInfo
    {
        int history_type = 0;
        std::string history_text;
        std::int64_t history_date = 0;
        int history_count = 0;
        int history_from = 0;
        int history_to = 0;
        int total_count_before = 0;
        int total_count_after = 0;
    };

    // A separate value from the history_count inside each entry, and not computed from the size of
    // history, so use history.size() to bound a loop.
    int history_count = 0;
    std::vector<HistoryInfo> history;
};

struct CollectItemInfo
{
    struct Acquisition
    {
        std::string title;
        std::string acquisition_text;
        // A real bool, so it is read directly without the comparison with 1 that the integer flags
        // need.
        bool get_flg = false;
    };

    std::string item_cd;
    std::string event_cd;
    std::vector<Acquisition> acquisition_list;
};

struct CollectItemUse
{
    /// The bonuses that the use paid.
    struct CollectModal
    {
        struct CollectionBonus
        {
            std::string collect_bonus_cd;
        };

        struct Bonus
        {
            std::string bonus_cd;
        };

        using TouchBonus = Bonus;

        using VoteBonus = Bonus;

        std::vector<CollectionBonus> collection_bonus_list;
        std::vector<Bonus> bonus_list;
        // TouchBonus and VoteBonus are aliases of Bonus, so the compiler will not notice if this
        // list and the others of that type are swapped.
        std::vector<TouchBonus> touch_bonus;
        std::vector<VoteBonus> vote_bonus;
    };

    Nested<CollectModal> collect_modal;
};

struct CollectTouchSelect
{
    std::string route_cd;
    std::string voice_cd;
    // Named voice_sheet in the event master data; code that serves both has to map the name.
    std::string sheet;
    std::string message_text;
};

struct CollectMypageSelect
{
    std::string collect_vote_chara_cd;
    std::string voice_cd;
    std::string sheet;
    std::string message_text;
};

}

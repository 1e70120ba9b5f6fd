/*
 * Holds the master data of collect events: time windows, fevers, bonus tables, touch routes,
 * voices and vote characters, nested under one record per event. Fields keep a raw form, such as
 * text codes and integer flags, and small methods turn them into enums and booleans on demand.
 * Queries that depend on time take the current time as an argument, so one value of now can be
 * used for a whole pass. Single-item lookups return pointers marked lifetimebound, which must not
 * outlive the record they were asked of, while list queries return copies. Any change to a vector
 * inside an event can leave earlier pointers into it dangling.
 */
#pragma once

#include "App/Common/Api/Response/EventReward.h"
#include "Engine/Data/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct CollectMst
{
    struct CollectEvent
    {
        enum class PlayEventType
        {
            None,
            Normal,
            Touch,
            Election,
            Vote,
            Contribute
        };

        // Normal and vote rankings can occur together, and that pair has a value of its own. Code
        // that asks for one kind must accept NormalVote as well as the matching Only value.
        enum class RankingType
        {
            None,
            NormalOnly,
            VoteOnly,
            NormalVote
        };

        using ItemBase = EventReward;

        using Bgm = EventBgm;

        struct Fever
        {
            // MinigameAndStory is a separate value, not a combination of flags, so a test for
            // Story or Minigame alone misses it.
            enum class FeverType
            {
                None,
                Story,
                Minigame,
                MinigameAndStory,
                Item
            };

            // Distinct from fever_type below: IsAfterCharaSelectFever reads fever_type and ignores
            // this field.
            std::string type;
            std::string fever_cd;
            std::string fever_text;
            // Both coefficients start at 0, not 1. Used as a factor, one that was left unset would
            // cancel the product rather than leave it unchanged.
            float coefficient_minigame = 0;
            float coefficient_story = 0;
            std::int64_t started_at = 0;
            std::int64_t ended_at = 0;
            std::string fever_type;

            std::string eventCd; ///< The owning event's.

            // FeverType has no enumerator for this kind, so it has to be asked for here and cannot
            // be recognised by comparing Type() with a named value.
            bool IsAfterCharaSelectFever() const { return fever_type == "acs"; }
            FeverType Type() const;
            // Pass now in the same unit as started_at and ended_at; plain integers give the
            // compiler no way to catch a mismatch.
            bool IsActive(std::int64_t now) const;
        };

        /// Event items granted per source.
        struct GetCollectItemConf
        {
            int first_bonus = 0;
            int login = 0;
            int story = 0;
            int mission = 0;
            int end = 0;
            int minigame = 0;
            int friend_like_item = 0;
            int required_friend_like_count = 0;
            int panelmission = 0;
        };

        struct BonusList
        {
            // Numbering runs on from EarlySilver, so EarlyGold is 2 and EarlyChara is 8, and 0 is
            // no named value. Inserting an entry in the middle would renumber those after it.
            enum class BonusGroupType
            {
                Unknown = -1,
                EarlySilver = 1,
                EarlyGold,
                Collection,
                LastRanking,
                TouchCharaClear,
                TouchAllCharaClear,
                VoteChara,
                EarlyChara
            };

            // The reward lists come from the EventRewardLists base, which Bonus and RankingBonus
            // share, so code that handles rewards can take any of the three through that base.
            struct CollectionBonus : EventRewardLists
            {
                std::string collect_bonus_cd;
                int collect_item_count = 0;
                int over_flow_flg = 0; ///< The bonus repeats past the end of the table.
                std::string banner_cd;

                // Only exactly 1 counts as set; 0, 2 or a negative number reads as false. The
                // other integer flags in this record follow the same rule.
                bool OverFlowFlg() const { return over_flow_flg == 1; }
            };

            struct Bonus : EventRewardLists
            {
                std::string bonus_cd;
                std::string bonus_group_type;
                int collect_item_count = 0;
                std::string title;
                int order_no = 0;
                std::string description;
                std::string touch_route_cd;
                std::string collect_vote_chara_cd;
                int img_disp_flg = 0;

                bool ImgDispFlg() const { return img_disp_flg == 1; }
                // Static and fed with plain text, so a group name can be classified without
                // building a Bonus.
                static BonusGroupType GetBonusGroupType(std::string_view text);
                // The text is classified again on every call and nothing is cached. A change to
                // bonus_group_type therefore takes effect at once, but a loop that needs the group
                // several times should keep the result.
                BonusGroupType BonusGroup() const { return GetBonusGroupType(bonus_group_type); }
                bool IsCharaClearBonus() const { return BonusGroup() == BonusGroupType::TouchCharaClear; }
                bool IsAllCharaClearBonus() const { return BonusGroup() == BonusGroupType::TouchAllCharaClear; }
            };

            struct RankingBonus : EventRewardLists
            {
                std::string title;
                std::string description;
                int from = 0;
                int to = 0;
                std::string collect_vote_chara_cd;
            };

            std::vector<CollectionBonus> collection_bonus;
            std::vector<Bonus> bonus;
            std::vector<RankingBonus> ranking_bonus;

            // The matches are returned as copies, rewards included, so they stay valid after the
            // record is gone, and edits to them do not reach the stored table.
            std::vector<CollectionBonus> FindAllCollectBonusItems(std::string_view code) const;
            std::vector<Bonus> FindAllBonusItems(std::string_view code) const;
            // Static, so it can serve as a plain function wherever rewards are compared or sorted
            // by priority, without a BonusList at hand.
            static int GetPriority(const ItemBase& item) { return item.Priority(); }
        };

        struct MypageChara
        {
            struct Voice
            {
                // These are C strings. Compare them with the std::string field type, which
                // compares text; comparing two const char pointers would compare addresses.
                struct TypeCd
                {
                    static constexpr const char* General = "general";
                    static constexpr const char* CollectItemCount = "collect_item_count";
                };

                // Equals the default of from and to, so a bound that was never filled in carries
                // this value.
                static constexpr int WithoutLimit = 0;

                std::string voice_sheet;
                std::string voice_cd;
                std::string type;
                int from = 0;
                int to = 0;

                std::string SoundName() const;
            };

            std::string chara_cd;
            std::string chara_image_cd;
            std::vector<Voice> voice_list;
        };

        /// One route of the touch game.
        struct Route
        {
            struct Stage
            {
                struct CharaBase
                {
                    std::string base_no;
                    std::string position;
                };

                // Serves both the bulk touch and, through Pattern, the single touches, so effect,
                // message and voice are read in the same way for each.
                struct TouchBase : CharaBase
                {
                    std::string effect_cd;
                    std::string effect_se_sheet;
                    std::string effect_se_cd;
                    std::string message_text;
                    std::string voice_sheet;
                    std::string voice_cd;

                    /// Empty when either part is.
                    static std::string GetSoundName(std::string_view sheet, std::string_view cue);
                    // Effect and voice names go through the same helper, so both follow its rule
                    // for a missing sheet or cue.
                    std::string EffectSoundName() const { return GetSoundName(effect_se_sheet, effect_se_cd); }
                    std::string VoiceSoundName() const { return GetSoundName(voice_sheet, voice_cd); }
                };

                using BulkTouch = TouchBase;

                struct Pattern : TouchBase
                {
                    int touch_count = 0;
                };

                struct Marker
                {
                    float x = 0;
                    float y = 0;
                    float rotation = 0;
                };

                int stage_no = 0;
                std::string stage_name;
                std::string bg_img_hash;
                std::string bgm_cd;
                Nested<CharaBase> chara_base;
                Nested<BulkTouch> bulk_touch;
                std::vector<Pattern> pattern_list;
                std::vector<Marker> marker_list;
                std::string voice_sheet;
                std::string voice_cd;
                std::string voice_text;

                // Counts the entries of pattern_list and does not add up their touch_count values:
                // three patterns with a touch_count of 5 give 3, not 15. An empty list gives 0.
                // The cast makes the result signed, like the remaining count that the next lookups
                // take.
                int NumRequiredTouches() const { return static_cast<int>(pattern_list.size()); }
                std::string BgmSoundName() const;
                // The argument is the number of touches still to come, not the number already
                // made.
                const Pattern* GetPatternByRemainCount(int remainTouchCount) const [[clang::lifetimebound]];
                // Returned by value, so the result is not tied to the stage's lifetime. A Pattern
                // copied into a CharaBase keeps only base_no and position; use
                // GetPatternByRemainCount for effects and voices.
                CharaBase GetCharaPatternByRemainCount(int remainTouchCount) const;
            };

            std::string route_cd;
            std::string route_name;
            std::string chara_cd;
            std::string chara_image_cd;
            std::string bg_cd;
            std::vector<Stage> stage_list;

            const Stage* FindStageByStageNo(int stageNo) const [[clang::lifetimebound]];
            bool IsLastStage(int stageNo) const;
        };

        struct SkillBonusList
        {
            struct Combination
            {
                std::string name;
                std::vector<std::string> chara_cd_list;
                std::string combination_text;
                int value = 0;
            };

            std::vector<Combination> combination_list;
        };

        // One range with its value, despite the name. The event holds a vector of these in
        // support_bonus_list.
        struct SupportBonusList
        {
            std::int64_t from = 0;
            std::int64_t to = 0;
            std::int64_t value = 0;
        };

        struct VoteChara
        {
            // Bonus and RankingBonus have a field of this name too. It is separate from chara_cd,
            // which is the code to search by in FindVoteCharaByCharaCode.
            std::string collect_vote_chara_cd;
            std::string chara_cd;
            std::string bg_cd;
            std::string voice_cd;
            std::string voice_sheet;
            std::string message_text;
        };

        std::string event_cd;
        std::string title;
        std::string event_type;
        std::int64_t started_at = 0;
        std::int64_t ended_at = 0;
        // The ranking and its counting each have a window apart from the event's own, with a
        // matching query for each. An answer from IsActive says nothing about the other two.
        std::int64_t ranking_started_at = 0;
        std::int64_t ranking_ended_at = 0;
        std::int64_t ranking_count_started_at = 0;
        std::int64_t ranking_count_ended_at = 0;
        std::string item_cd;
        std::string collect_item_name;
        std::string unit;
        int collect_item_coefficient = 0;
        int max_use_count = 0;
        int use_unit_count = 0;
        int collect_item_overflow_count = 0;
        std::string combinedsale_cd;
        std::string exchange_cd;
        std::string panelmission_cd;
        int combinationskill_flg = 0;
        int election_flg = 0;
        int support_flg = 0;
        std::string user_ranking_type;
        std::string collect_prologue_ticket_cd;
        std::vector<Fever> fever_list;
        Nested<GetCollectItemConf> get_collect_item_conf;
        Nested<BonusList> bonus_list;
        std::vector<MypageChara> mypage_chara_list;
        std::vector<Route> route_list;
        std::vector<Bgm> bgm_list;
        Nested<SkillBonusList> skill_bonus_list;
        std::vector<SupportBonusList> support_bonus_list;
        std::int64_t vote_lp_midterm_report_at = 0;
        std::int64_t vote_lp_final_report_at = 0;
        std::vector<VoteChara> vote_chara_list;

        bool CombinationSkillFlg() const { return combinationskill_flg == 1; }
        bool ElectionFlg() const { return election_flg == 1; }
        bool SupportFlg() const { return support_flg == 1; }
        // Adds one coefficient to the overflow count: a count of 1000 and a coefficient of 50 give
        // 1050. With both fields at their defaults the result is 0.
        int FirstOverflowCount() const { return collect_item_overflow_count + collect_item_coefficient; }
        // False for an event without routes as well as for one with several, so a false result
        // does not mean that there is a choice of routes.
        bool IsSingleRoute() const { return route_list.size() == 1; }
        // Derives the enum from the raw text on request; event_type itself stays a string.
        PlayEventType EventType() const;
        RankingType UserRankingType() const;
        bool IsActive(std::int64_t now) const;
        bool IsRankingActive(std::int64_t now) const;
        bool IsRankingCountingActive(std::int64_t now) const;
        const Bgm* FindBgm(std::string_view scene) const [[clang::lifetimebound]];
        const Route* FindRouteByRouteCode(std::string_view routeCd) const [[clang::lifetimebound]];
        const VoteChara* FindVoteCharaByCharaCode(std::string_view charaCd) const [[clang::lifetimebound]];
        /// Item fevers do not count.
        const Fever* FindActiveAnyFever(std::int64_t now) const [[clang::lifetimebound]];
        bool IsAnyFever(std::int64_t now) const;
        /// None for a character who is not on the event's home page.
        std::optional<std::vector<MypageChara::Voice>> GetVoiceList(std::string_view charaCd, int collectCount) const;
        // The pick is random, so two calls may give different characters. Keep the pointer when
        // image and voice must belong to the same one.
        const MypageChara* GetRandomMypage() const [[clang::lifetimebound]];
        const VoteChara* GetRandomVoteChara() const [[clang::lifetimebound]];
        // The one method of CollectEvent that is not const, so it may alter the record; take
        // pointers into the event after it has run, not before.
        void OnAfterDeserialize();
    };

    std::vector<CollectEvent> collect_mst_list;

    const CollectEvent* GetCollectEventByEventCd(std::string_view eventCd) const [[clang::lifetimebound]];
    /// Events that run or still show their ranking.
    std::vector<CollectEvent> ActiveEventList(std::int64_t now) const;
    // Returns whole events by value, with their routes, stages and bonuses, as ActiveEventList
    // does. A pointer obtained from one of these copies dies with the returned vector, not with
    // this record.
    std::vector<CollectEvent> OpenEventList(std::int64_t now) const;
};

}

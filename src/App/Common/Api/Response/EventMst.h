/*
 * Models scenario events as nested records: one event owns its characters, stories, fevers,
 * bonuses, epilogues and missions, and ties them together by codes such as event_route_cd and
 * event_chara_cd. EventMst holds a list of them, and RookieMst and ArchiveMst extend both the
 * event type and the list. Because these two redeclare event_mst_list, each has two lists, and the
 * static type of the object decides which one an access by that name reaches. Time checks take
 * `now`, so the caller sets the clock.
 */
#pragma once

#include "App/Common/Api/Response/EventReward.h"
#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct EventMst
{
    struct ScenarioEvent
    {
        // The event's text is turned into this by EventTypeCd, where Normal also takes in the
        // texts it doesn't know.
        enum class EventType
        {
            Normal,
            Birthday,
            Versus,
            Group,
            Partner
        };

        enum class BgmStateType
        {
            Default,
            StoryList,
            CompleteTicket
        };

        struct RankingType
        {
            static constexpr const char* NormalOnly = "normal_only";
            static constexpr const char* PartnerOnly = "partner_only";
            static constexpr const char* NormalPartner = "normal_partner";
        };

        using ItemBase = EventReward;

        using Bgm = EventBgm;

        // One character of the event. Stories, epilogues and scene settings carry the same
        // event_chara_cd and event_route_cd fields, which makes these two codes the way from a
        // character to the rest of the event's data.
        struct EventChara
        {
            struct Voice
            {
                // The chapter texts must keep the form chp_ plus number, since
                // FindVoiceForChapterNo builds them from the number and doesn't read these
                // constants.
                struct Timing
                {
                    static constexpr const char* Chapter1 = "chp_1";
                    static constexpr const char* Chapter2 = "chp_2";
                    static constexpr const char* Chapter3 = "chp_3";
                    static constexpr const char* MissionOpen = "mission_open";
                    static constexpr const char* MissionClear = "mission_clear";
                    static constexpr const char* End = "end";
                    static constexpr const char* RouteSelect = "route_select";
                    static constexpr const char* RouteSelectModal = "route_select_modal";
                };

                std::string voice_cd;
                std::string sheet;
                std::string voice_timing;
                std::string message_text;
                std::string chara_cd;
            };

            struct RouteSelect
            {
                static constexpr const char* Left = "left";
                static constexpr const char* Right = "right";

                std::string chara_image_cd;
                std::string position;
                std::string route_type;
            };

            struct EventGroupCharaCd
            {
                std::string chara_cd;
            };

            std::string chara_cd;
            std::string chara_image_cd;
            std::string event_chara_cd;
            std::string event_route_cd;
            std::string route_title;
            std::string preview;
            std::string prologue_ticket_cd;
            std::vector<Voice> voice_list;
            // The pool from which GetGroupCharaCd draws one speaker.
            std::vector<EventGroupCharaCd> event_group_chara_cd_list;
            Nested<RouteSelect> select_route;

            /// An empty `charaCd` takes any speaker.
            const Voice* FindVoiceForTiming(std::string_view timing, std::string_view charaCd = {}) const
                [[clang::lifetimebound]];
            // Knows chapters 1 to 3 and takes any speaker.
            const Voice* FindVoiceForChapterNo(int chapterNo) const [[clang::lifetimebound]];
            /// The member of a group who speaks this time; empty for a single character.
            std::string GetGroupCharaCd() const;
        };

        struct Story
        {
            struct Chapter
            {
                // mission_type is text, so the type constants are strings of digits and not
                // numbers. GetRouteSelectMissionCd compares against the second of them.
                struct Mission
                {
                    static constexpr const char* MissionTypeParameterMission = "119";
                    static constexpr const char* MissionTypeRouteSelectMission = "117";

                    std::string mission_type;
                    std::string mission_cd;
                    int order_no = 0;
                };

                int story_num = 0;
                std::string chapter_cd_main;
                std::string chara_cd;
                std::string title;
                std::string preview;
                std::string route_type;
                int require_point = 0;
                std::string story_ticket_cd;
                std::string special_story_cd;
                std::string get_situation;
                std::vector<Mission> mission;

                std::string GetRouteSelectMissionCd() const;
            };

            std::string event_chara_cd;
            std::string event_route_cd;
            std::vector<Chapter> chapter_list;

            // Asks the chapters one after the other; empty when none of them has such a mission.
            std::string GetRouteSelectMissionCd() const;
        };

        // The type is kept as text, and Type() works out the enum on each call, so there is no
        // second value to keep in step with fever_type.
        struct Fever
        {
            enum class FeverType
            {
                None,
                All,
                Acs,
                Item,
                Emp
            };

            std::string fever_type;
            std::string event_fever_cd;
            float fever_grant_gold = 0;
            float fever_grant_parameter = 0;
            std::int64_t chara_select_fever_time = 0;
            int required_event_minigame_p = 0;
            int order_no = 0;
            std::string fever_text;
            std::int64_t fever_started_at = 0;
            std::int64_t fever_ended_at = 0;

            // Empty until OnAfterDeserialize of the owning event fills it. It isn't among the
            // described members, so it doesn't come from the data.
            std::string eventCd; ///< The owning event's.

            FeverType Type() const;
            /// Only a fever for everybody runs by the clock.
            bool IsActive(std::int64_t now) const;
        };

        // Inherits its reward lists, such as present_list and letter_list, from EventRewardLists,
        // which is why its description names that base. The fields declared here say what the
        // bonus is, not what it gives.
        struct Bonus : EventRewardLists
        {
            /// The two "distinct" codes are regular expressions.
            struct Type
            {
                static constexpr const char* FirstEntry = "feb";
                static constexpr const char* Entry = "eb";
                static constexpr const char* FirstEndClear = "1eb";
                static constexpr const char* SecondEndClear = "2eb";
                static constexpr const char* ThirdEndClear = "3eb";
                static constexpr const char* FourEndClear = "4eb";
                static constexpr const char* FiveEndClear = "5eb";
                static constexpr const char* SixEndClear = "6eb";
                static constexpr const char* SevenEndClear = "7eb";
                static constexpr const char* EightEndClear = "8eb";
                static constexpr const char* NineEndClear = "9eb";
                static constexpr const char* AllEndClear = "aeb";
                static constexpr const char* EarlyAllEndClear = "eab";
                static constexpr const char* AllPremierEndClear = "apeb";
                static constexpr const char* AllSweetEndClear = "aseb";
                static constexpr const char* EarlyAllPremierEndClear = "eapb";
                static constexpr const char* EarlyAllSweetEndClear = "easb";
                static constexpr const char* PremierEndClear = "peb";
                static constexpr const char* SweetEndClear = "seb";
                static constexpr const char* BothEndClear = "beb";
                static constexpr const char* AllEpilogueGet = "aepi";
                static constexpr const char* Ranking = "lrb";
                static constexpr const char* Favorability = "favo";
                static constexpr const char* EventParameterN = "pclear";
                static constexpr const char* SecretEndClear = "sceb";
                static constexpr const char* EarlyGoldEndClear = "egb";
                static constexpr const char* EarlySilverEndClear = "esb";
                static constexpr const char* AllSecretEndClear = "asceb";
                static constexpr const char* EarlyAllSecretEndClear = "eascb";
                // Needs at least one digit: d3eb and d12eb fit, deb doesn't. The ^ matters in a
                // search, because the early form ed3eb contains d3eb and would match here without
                // it.
                static constexpr const char* DistinctEventEndClear = "^d[0-9]{1,}eb";
                // Fits ed3eb, for example. Like the one above, it has to go through a regular
                // expression match, as a plain comparison would equal only the pattern text
                // itself.
                static constexpr const char* EarlyDistinctEventEndClear = "ed[0-9]{1,}eb";
                static constexpr const char* ParameterLoop = "plb";
                static constexpr const char* PartnerParameterClear = "ppclear";
                static constexpr const char* LastPartnerRanking = "lprb";
                static constexpr const char* PartnerParameterLoop = "pplb";
            };

            std::string event_bonus_cd;
            std::string bonus_name;
            std::string bonus_type;
            std::string detail_word;
            int order_no = 0;
            std::string event_chara_cd;
            int from = 0;
            int to = 0;
            int img_disp_flg = 0;
            int event_point = 0;

            // Just the value 1 counts as set.
            bool ImgDispFlg() const { return img_disp_flg == 1; }
            const ItemBase* GetChangePartnerViewItemBase() const [[clang::lifetimebound]];
        };

        // Keeps the epilogues in one list that can be asked by item, event character or route.
        // Each Find method gives one epilogue, and so does the route lookup even when several
        // share the route.
        struct EventEpilogInfo
        {
            struct Epilog
            {
                struct CharaGroup
                {
                    std::string chara_cd;
                    std::string chara_image_cd;
                };

                std::string epilog_item_cd;
                std::string chara_cd;
                std::string event_chara_cd;
                std::string event_route_cd;
                std::string digest_ticket_cd;
                std::string digest_chapter_cd;
                std::string present_item_cd;
                std::string avatar_item_cd;
                std::string shop_item_cd;
                int point_price = 0;
                std::string special_story_cd;
                std::string ticket_cd;
                std::string chapter_cd;
                std::string digest_preview;
                std::string preview;
                std::string letter_cd;
                std::string still_cd;
                std::string title_cd;
                std::int64_t started_at = 0;
                std::int64_t ended_at = 0;
                std::string chara_image_cd;
                std::string bg_cd;
                std::vector<CharaGroup> chara_group;
            };

            // A period for the epilogues as a whole. Each Epilog has a started_at and ended_at of
            // its own besides, and the lookups here check neither, so the caller has to compare
            // the times.
            std::int64_t started_at = 0;
            std::int64_t ended_at = 0;
            std::vector<Epilog> chara_list;

            const Epilog* FindEventEpilogForEpilogueCd(std::string_view epilogItemCd) const [[clang::lifetimebound]];
            const Epilog* FindEventEpilogForEventCharaCd(std::string_view eventCharaCd) const [[clang::lifetimebound]];
            const Epilog* FindEventEpilogForEventRouteCd(std::string_view eventRouteCd) const [[clang::lifetimebound]];
            /// The first epilogue of each route.
            std::vector<Epilog> GetDuplicatedEventRouteCdEpilogList() const;
            // Covers all epilogues of the route, where FindEventEpilogForEventRouteCd gives one
            // alone.
            std::vector<std::string> GetEventCharaCdListByEventRouteCd(std::string_view eventRouteCd) const;
        };

        struct Routename
        {
            std::string event_route_cd;
            std::string route_name;
        };

        struct Endname
        {
            std::string event_chara_cd;
            std::string event_route_cd;
            std::string route_type;
            std::string end_name;
        };

        struct ParameterMission
        {
            std::string mission_cd;
            std::string portrait_event_chara_cd;
        };

        struct RouteMission
        {
            std::string mission_cd;
            std::string clear_required_route_a;
            std::string clear_required_route_b;
            std::string clear_required_route_c;
        };

        // One row of the table behind GetRate. A count without a row gets the rate 1, not the 0
        // that `rate` starts with here.
        struct MinigameRateInfo
        {
            int clear_chara_count = 0;
            float rate = 0;
        };

        // FindSceneSettingByEventCharaCode goes by event_chara_cd; the route and progress play no
        // part in its match.
        struct SceneSettingInfo
        {
            std::string event_chara_cd;
            std::string event_route_cd;
            std::string chara_cd;
            std::string progress;
            std::string voice_cd;
            std::string chara_image_cd;
            std::string bg_cd;
            std::string message_text;
            std::string sheet;
        };

        std::string event_cd;
        std::string title;
        std::string event_type;
        std::string user_ranking_type;
        // Opens two windows at once, those of IsActive and IsRankingActive, so moving it shifts
        // both.
        std::int64_t started_at = 0;
        std::int64_t ended_at = 0;
        std::string combinedsale_cd;
        std::string exchange_cd;
        std::string minigame_reset_at;
        std::int64_t ranking_started_at = 0;
        std::int64_t ranking_ended_at = 0;
        // This pair alone decides IsRankingCountingActive, apart from the event's own period.
        std::int64_t ranking_count_started_at = 0;
        std::int64_t ranking_count_ended_at = 0;
        int epilog_flg = 0;
        // Doubles as a switch: IsLovePoint is true when it is above 0, so the default means off.
        int max_favorability_p = 0;
        std::string event_prologue_ticket_cd;
        std::vector<EventChara> event_chara;
        std::vector<Story> story_list;
        std::vector<Fever> fever_list;
        std::vector<Bonus> bonus_list;
        Nested<EventEpilogInfo> event_epilog;
        std::vector<Routename> route_name_list;
        std::vector<Endname> end_name_list;
        std::vector<ParameterMission> event_parameter_mission;
        std::vector<RouteMission> event_route_mission;
        std::vector<MinigameRateInfo> minigame_rate_list;
        std::vector<Bgm> bgm_list;
        std::vector<SceneSettingInfo> scene_setting_list;

        bool EpilogFlg() const { return epilog_flg == 1; }
        bool IsLovePoint() const { return max_favorability_p > 0; }
        EventType EventTypeCd() const;
        bool IsActive(std::int64_t now) const;
        bool IsRankingActive(std::int64_t now) const;
        bool IsRankingCountingActive(std::int64_t now) const;
        const EventChara* FindEventChara(std::string_view charaCd) const [[clang::lifetimebound]];
        // Makes the same match as FindEventChara, for callers that need only a yes or no.
        bool IsValidCharaCd(std::string_view charaCd) const;
        const EventChara* FindEventCharaByRouteCode(std::string_view eventRouteCd) const [[clang::lifetimebound]];
        const EventChara* FindEventCharaByEventCharaCd(std::string_view eventCharaCd) const [[clang::lifetimebound]];
        const Story* FindStoryByRouteCode(std::string_view eventRouteCd) const [[clang::lifetimebound]];
        const SceneSettingInfo* FindSceneSettingByEventCharaCode(std::string_view eventCharaCd) const
            [[clang::lifetimebound]];
        const Bonus* FindBonusByEventBonusCode(std::string_view eventBonusCd) const [[clang::lifetimebound]];
        /// The bonuses that the codes name, in their order; a code that names no bonus of this event is left out.
        std::vector<Bonus> FindBonusesByEventBonusCodes(const std::vector<std::string>& eventBonusCds) const;
        const ParameterMission* FindParameterMissionMst(std::string_view missionCd) const [[clang::lifetimebound]];
        const RouteMission* FindRouteMissionMst(std::string_view missionCd) const [[clang::lifetimebound]];
        const Routename* FindRoutenameMst(std::string_view eventRouteCd) const [[clang::lifetimebound]];
        const Bgm* FindBgm(std::string_view scene) const [[clang::lifetimebound]];
        // Null when no fever for everybody is running at `now`; otherwise the pointer leads into
        // fever_list.
        const Fever* FindActiveAnyFever(std::int64_t now) const [[clang::lifetimebound]];
        bool IsAnyFever(std::int64_t now) const;
        float GetRate(int clearCharaCount) const;
        // Copies event_cd into the fevers, so it has to come after both have been read and before
        // any eventCd is used.
        void OnAfterDeserialize();
    };

    // The methods of EventMst read this list, also in a RookieMst or ArchiveMst object, so
    // GetActiveEventList returns events without the derived fields there.
    std::vector<ScenarioEvent> event_mst_list;

    const ScenarioEvent* GetScenarioEventByEventCd(std::string_view eventCd) const [[clang::lifetimebound]];
    std::vector<ScenarioEvent> GetActiveEventList(std::int64_t now) const;
    // Tests the ranking period, where GetActiveEventList tests the event's own; an event can be in
    // one result and not in the other.
    std::vector<ScenarioEvent> GetActiveEventRankingList(std::int64_t now) const;
};

/// The base's list is read from the same key, so code that knows only `EventMst` sees the same events.
struct RookieMst : EventMst
{
    struct ScenarioEvent : EventMst::ScenarioEvent
    {
        std::int64_t entry_ended_at = 0;
        int order_no = 0;

        // order_no defaults to 0, so an event counts as first only when its order_no has been set
        // to 1.
        bool IsFirstEvent() const { return order_no == FirstOrderNo; }
    };

    static constexpr int FirstOrderNo = 1;

    // Hides the base's member of the same name without replacing it; the other one is still
    // reached as EventMst::event_mst_list. They are separate vectors, so a change to one isn't
    // seen in the other, and a pointer into one never equals a pointer into the other.
    std::vector<ScenarioEvent> event_mst_list;

    const ScenarioEvent* GetScenarioEventByEventCd(std::string_view eventCd) const [[clang::lifetimebound]];
};

/// Redeclares the list as `RookieMst` does.
struct ArchiveMst : EventMst
{
    struct EntryCostData
    {
        int gold = 0;
        int item = 0;
    };

    // Adds entry periods to the event. GetEntryByTimeStamp looks at these and not at the event's
    // own started_at and ended_at, so an entry can be found whether or not IsActive is true.
    struct ArchiveEvent : EventMst::ScenarioEvent
    {
        struct Entry
        {
            std::string entry_type;
            int entry_started_at = 0;
            int entry_ended_at = 0;
            std::string appeal_message;

            // An exact, case-sensitive match; any other text, an empty one included, counts as not
            // free.
            bool IsEntryTypeFree() const { return entry_type == "free"; }
        };

        std::vector<Entry> entry_list;

        const Entry* GetEntryByTimeStamp(std::int64_t now) const [[clang::lifetimebound]];
    };

    Nested<EntryCostData> entry_cost;
    int active_time = 0; ///< Seconds for which an entered event stays open.
    // GetArchiveEventByEventCd searches this list. The inherited GetScenarioEventByEventCd stays
    // callable, but it searches the base's list and gives a record without entry_list.
    std::vector<ArchiveEvent> event_mst_list;

    const ArchiveEvent* GetArchiveEventByEventCd(std::string_view eventCd) const [[clang::lifetimebound]];
};

}

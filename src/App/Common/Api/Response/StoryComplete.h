/*
 * Carries the result of a finished story ticket, and of a mission that such a ticket opened, to
 * the completion screens. A StoryCompleteMission does not stand beside the ticket for long: Merge
 * brings it into the StoryCompleteTicket, which then answers the questions about what to show. The
 * inline reward checks rest on whether a code is empty, so a blank code means the reward was not
 * given. A set route_appeal_name outranks the rest: it makes both the chapter-end and the
 * both-routes answer false.
 */
#pragma once

#include "App/Common/Api/Response/CommuAddPoint.h"
#include "Engine/Data/Record.h"
#include "Vestra/Missions/MissionInfo.h"

#include <string>
#include <vector>

namespace App::Common::Api
{

/// The two love gauges as the story scenes show them.
struct LovePoint
{
    static constexpr int MaximumGain = 4;

    int B = 0;
    int GainB = 0;
    int A = 0;
    int GainA = 0;

    int Total() const { return A + B; }
    int TotalGain() const { return GainA + GainB; }
    // Tests each gauge rather than the sum, so opposite changes still count: GainA = 2 with GainB
    // = -2 gives TotalGain() 0 but true here.
    bool IsGained() const { return GainA != 0 || GainB != 0; }
    // Both gauges must reach the limit on their own. GainA = 4 and GainB = 3 is false although the
    // total is 7.
    bool IsGainedMaximumlly() const { return GainA >= MaximumGain && GainB >= MaximumGain; }
};

struct StoryCompleteMission
{
    std::string mission_cd;
    std::string type;
    std::vector<std::string> present_list;
    std::string story_cd;
    int chapter_order_no = 0;
    int ticket_order_no = 0;
    int last_ticket_order_no = 0;
    std::string complete_message;
    std::string ticket_cd;
    std::string chapter_cd;
    int ticket_no = 0;
    std::string bonus_story_ticket_cd;
    std::string bonus_story_chapter_cd;
    Vestra::Missions::MissionClearType avatar_mission_clear_type = {};
    std::string epilog_story_ticket_cd;
    std::string comp_story_ticket_cd;
    std::vector<CommuAddPoint> commu_add_point_list;
    std::vector<std::string> title_list;

    Vestra::Missions::MissionGroupCd Type() const;
};

/// Kept as text until the completion screens have shown it, with the client's own (capitalised) fields.
struct StoryCompleteTicket
{
    struct ItemData
    {
        std::string item_cd;
        int item_count = 0;
        std::string type;
        std::string card_cd;
        std::string avatar_item_cd;

        std::string GetItemCd() const;
    };

    struct Mission
    {
        std::string mission_cd;
        std::string mission_group_cd;

        Vestra::Missions::MissionGroupCd Group() const;
    };

    using CommuAddPoint = Api::CommuAddPoint;

    struct HisStoryCommuInfo
    {
        int is_commu_flg = 0;
        int commu_level = 0;

        bool IsCommuFlg() const { return is_commu_flg == 1; }
    };

    std::string next_ticket_cd;
    std::string next_ticket_chapter_cd;
    int chapter_order_no = 0;
    int ticket_order_no = 0;
    int last_ticket_order_no = 0;
    std::string complete_message;
    std::string special_story_cd;
    std::string his_story_ticket_cd;
    int use_ticket_item_count = 0;
    int use_gem_count = 0;
    std::string notice;
    int border_love_p_a = 0;
    int border_love_p_b = 0;
    int add_love_p_a = 0;
    int total_love_p_a = 0;
    int add_love_p_b = 0;
    int total_love_p_b = 0;
    int add_love_p_c = 0;
    int total_love_p_c = 0;
    int saved_ending_story = 0;
    std::string still_cd;
    std::string card_cd;
    std::string letter_cd;
    std::string route_appeal_name;
    std::string comp_appeal_name;
    std::vector<ItemData> route_clear_bonus;
    Nested<ItemData> both_route_clear_bonus;
    std::vector<ItemData> list_both_route_clear_bonus;
    std::vector<ItemData> init_item;
    std::vector<Mission> mission_list;
    std::string ending_story_ticket_cd;
    std::vector<std::string> title_list;
    std::vector<std::string> MissionCompleteRewards;
    Vestra::Missions::MissionGroupCd CompletedMissionType = {};
    std::string CompStoryTicketCd;
    LovePoint LovePointData;
    std::vector<CommuAddPoint> commu_add_point_list;
    Nested<HisStoryCommuInfo> his_story_commu_info;

    bool IsSavedEndingMovie() const { return saved_ending_story == 1; }
    // The route's appeal name doubles as the end-of-story mark; IsChapterEnd and IsBothRouteClear
    // both depend on it.
    bool IsStoryEnded() const { return !route_appeal_name.empty(); }
    bool IsRouteAppeal() const { return IsStoryEnded(); }
    // True on the last ticket of a chapter, such as 5 of 5, unless that ticket also ends the
    // story. A record with both numbers left at 0 and no appeal name answers true as well.
    bool IsChapterEnd() const { return !IsStoryEnded() && ticket_order_no == last_ticket_order_no; }
    // Needs comp_appeal_name without route_appeal_name. With both names set, IsStoryEnded() is the
    // one that holds, so the two answers are never true together.
    bool IsBothRouteClear() const { return !IsStoryEnded() && !comp_appeal_name.empty(); }
    bool IsGotLetter() const { return !letter_cd.empty(); }
    bool IsGotStill() const { return !still_cd.empty(); }
    bool IsGotCard() const { return !card_cd.empty(); }
    bool IsGotPovStory() const { return !his_story_ticket_cd.empty(); }
    bool IsEndingMovie() const { return !ending_story_ticket_cd.empty(); }
    bool IsGotRouteClearBonus() const;
    bool IsGotBothRouteClearBonus() const;
    bool IsGotCompRouteClear() const;
    void MissionListRemove(std::string missionCd);
    /// Takes in the result of a mission that this ticket opened.
    void Merge(const StoryCompleteMission& mission);
    void OnAfterDeserialize();
};

}

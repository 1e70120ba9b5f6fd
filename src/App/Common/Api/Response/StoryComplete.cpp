/*
 * Tidies the result of completing a story ticket after it is read, answers questions about its
 * bonuses, and merges a completed mission into it. OnAfterDeserialize has to run once the fields
 * are filled, because it builds list_both_route_clear_bonus and LovePointData, which other code
 * then uses. Merge later replaces the next-ticket and reward fields with those of a
 * StoryCompleteMission and drops that mission from the open list. The ticket also has a writer, so
 * its merged state can be written out and read again.
 */
#include "App/Common/Api/Response/StoryComplete.h"

#include "App/Common/Api/Response/CommuAddPointFields.h"
#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{
namespace
{

// An item without a type counts as an empty slot, whatever its other fields hold.
bool IsEntry(const StoryCompleteTicket::ItemData& item)
{
    return !item.type.empty();
}

}

Vestra::Missions::MissionGroupCd StoryCompleteMission::Type() const
{
    return Vestra::Missions::ParseMissionGroupCd(type);
}

// The item has a code field for each kind, and type decides which one applies. An unknown or empty
// type gives an empty string, so callers should be ready for that.
std::string StoryCompleteTicket::ItemData::GetItemCd() const
{
    if (type == "avatar")
        return avatar_item_cd;
    if (type == "card")
        return card_cd;
    return type == "item" ? item_cd : "";
}

Vestra::Missions::MissionGroupCd StoryCompleteTicket::Mission::Group() const
{
    return Vestra::Missions::ParseMissionGroupCd(mission_group_cd);
}

bool StoryCompleteTicket::IsGotRouteClearBonus() const
{
    return AnyOf(route_clear_bonus, IsEntry);
}

// Looks at the list that OnAfterDeserialize builds, not at both_route_clear_bonus itself, so
// setting that field alone does not change the answer.
bool StoryCompleteTicket::IsGotBothRouteClearBonus() const
{
    return AnyOf(list_both_route_clear_bonus, IsEntry);
}

// Depends on the missions still in mission_list. Merge removes the completed one, so the answer
// can turn from true to false; ask before merging if the earlier state matters.
bool StoryCompleteTicket::IsGotCompRouteClear() const
{
    return FindBy(mission_list, &Mission::Group, Vestra::Missions::MissionGroupCd::Story_Route_Comp) != nullptr;
}

// The code is taken by value on purpose of the erase: entries are moved while it runs, and a
// reference to the mission_cd of one of them could change midway. Every entry with the code goes;
// an unknown code changes nothing.
void StoryCompleteTicket::MissionListRemove(std::string missionCd)
{
    std::erase_if(mission_list, [&](const Mission& mission) { return mission.mission_cd == missionCd; });
}

// Replaces, never appends: after merging a mission with two rewards and then one with a single
// reward, MissionCompleteRewards holds one. The mission's chapter_order_no and title_list are not
// taken over.
void StoryCompleteTicket::Merge(const StoryCompleteMission& mission)
{
    MissionListRemove(mission.mission_cd);
    complete_message = mission.complete_message;
    next_ticket_cd = mission.ticket_cd;
    next_ticket_chapter_cd = mission.chapter_cd;
    ticket_order_no = mission.ticket_order_no;
    last_ticket_order_no = mission.last_ticket_order_no;
    CompletedMissionType = mission.Type();
    MissionCompleteRewards = mission.present_list;
    commu_add_point_list = mission.commu_add_point_list;
}

// Can be run again on the same ticket with the same result. For the gauges, a total_love_p_a of 30
// and a total_love_p_b of 12 end up as B 30 and A 12, with the gains crossed in the same way.
void StoryCompleteTicket::OnAfterDeserialize()
{
    route_clear_bonus = Filter(route_clear_bonus, IsEntry);
    init_item = Filter(init_item, IsEntry);
    // The list is itself a described field and may already be filled by a read; without clearing
    // it, the bonus would be listed twice.
    list_both_route_clear_bonus.clear();
    if (IsEntry(both_route_clear_bonus))
        list_both_route_clear_bonus.push_back(both_route_clear_bonus);
    // The server's gauge b is the screens' gauge A.
    LovePointData = {.B = total_love_p_a, .GainB = add_love_p_a, .A = total_love_p_b, .GainA = add_love_p_b};
}

// The fields built by OnAfterDeserialize and Merge are described as well, so they are part of what
// the ticket's writer can see.
BOOST_DESCRIBE_STRUCT(LovePoint, (), (B, GainB, A, GainA))
BOOST_DESCRIBE_STRUCT(StoryCompleteMission, (),
                      (mission_cd, type, present_list, story_cd, chapter_order_no, ticket_order_no,
                       last_ticket_order_no, complete_message, ticket_cd, chapter_cd, ticket_no, bonus_story_ticket_cd,
                       bonus_story_chapter_cd, avatar_mission_clear_type, epilog_story_ticket_cd, comp_story_ticket_cd,
                       commu_add_point_list, title_list))
BOOST_DESCRIBE_STRUCT(StoryCompleteTicket::ItemData, (), (item_cd, item_count, type, card_cd, avatar_item_cd))
BOOST_DESCRIBE_STRUCT(StoryCompleteTicket::Mission, (), (mission_cd, mission_group_cd))
BOOST_DESCRIBE_STRUCT(StoryCompleteTicket::HisStoryCommuInfo, (), (is_commu_flg, commu_level))
BOOST_DESCRIBE_STRUCT(StoryCompleteTicket, (),
                      (next_ticket_cd, next_ticket_chapter_cd, chapter_order_no, ticket_order_no, last_ticket_order_no,
                       complete_message, special_story_cd, his_story_ticket_cd, use_ticket_item_count, use_gem_count,
                       notice, border_love_p_a, border_love_p_b, add_love_p_a, total_love_p_a, add_love_p_b,
                       total_love_p_b, add_love_p_c, total_love_p_c, saved_ending_story, still_cd, card_cd, letter_cd,
                       route_appeal_name, comp_appeal_name, route_clear_bonus, both_route_clear_bonus,
                       list_both_route_clear_bonus, init_item, mission_list, ending_story_ticket_cd, title_list,
                       MissionCompleteRewards, CompletedMissionType, CompStoryTicketCd, LovePointData,
                       commu_add_point_list, his_story_commu_info))

}

RECORD_READER(App::Common::Api::StoryCompleteMission);
RECORD_READER(App::Common::Api::StoryCompleteTicket);
RECORD_WRITER(App::Common::Api::StoryCompleteTicket);

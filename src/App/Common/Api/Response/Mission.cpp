/*
 * Merges the eight lists of missions, one for each kind, into a single list once the record has
 * been read, tagging each mission with its group on the way. The lookup by code then searches that
 * one list.
 */
#include "App/Common/Api/Response/Mission.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

const MissionMst::Info* MissionMst::GetMissionInfo(std::string_view missionCd) const
{
    return FindBy(all, &Info::mission_cd, missionCd);
}

void MissionMst::OnAfterDeserialize()
{
    const auto add = [this](std::vector<Info>& missions, Vestra::Missions::MissionGroupCd type) {
        for (Info& mission : missions)
        {
            // Set before the copy is made, so the entry in its own list and the copy in the joint
            // list both carry the group.
            mission.type = type;
            all.push_back(mission);
        }
    };
    using enum Vestra::Missions::MissionGroupCd;
    // These calls append without clearing first, so a second run on the same object would list
    // each mission twice.
    add(avatar, Avatar);
    add(parameter, Parameter);
    add(route, Route);
    add(letterannouncement, LetterAnnouncement);
    add(cardannouncement, CardAnnouncement);
    add(complete_ticket_bonus, CompleteTicketBonus);
    add(choice_premier_route, Choice_Premier_Route);
    add(story_route_comp, Story_Route_Comp);
}

BOOST_DESCRIBE_STRUCT(MissionMst, (),
                      (avatar, parameter, route, choice_premier_route, letterannouncement, cardannouncement,
                       complete_ticket_bonus, story_route_comp))

}

namespace Vestra::Missions
{

BOOST_DESCRIBE_STRUCT(IConditionsInfo, (),
                      (normal_item_cd, premiere_item_cd, parameter, a_parameter, b_parameter, letter_cd, card_cd,
                       present_item_cd))
BOOST_DESCRIBE_STRUCT(IMissionInfo, (), (mission_cd, start, end, conditions, success_voice_cd, failure_voice_cd))

}

RECORD_READER(App::Common::Api::MissionMst);

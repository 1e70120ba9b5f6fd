/*
 * Holds the missions sorted by kind, plus a joint list that OnAfterDeserialize builds from them.
 * Until that has run the joint list is empty and GetMissionInfo has nothing to search.
 */
#pragma once

#include "Engine/Data/Record.h"
#include "Vestra/Missions/MissionInfo.h"

#include <string>
#include <vector>

namespace App::Common::Api
{

struct MissionMst
{
    using Info = Vestra::Missions::IMissionInfo;

    struct TypeKey
    {
        static constexpr const char* Avatar = "avatar";
        static constexpr const char* Parameter = "parameter";
        static constexpr const char* Route = "route";
        static constexpr const char* LetterAnnouncement = "letterannouncement";
        static constexpr const char* CardAnnouncement = "cardannouncement";
        static constexpr const char* CompleteTicketBonus = "complete_ticket_bonus";
    };

    std::vector<Info> avatar;
    std::vector<Info> parameter;
    std::vector<Info> route;
    std::vector<Info> choice_premier_route;
    std::vector<Info> letterannouncement;
    std::vector<Info> cardannouncement;
    std::vector<Info> complete_ticket_bonus;
    std::vector<Info> story_route_comp;

    // Holds copies: a later change to a mission in its own list doesn't show up here.
    std::vector<Info> all; ///< Every mission, in the order in which the kinds are searched.

    // The result points into this object and must not outlive it.
    const Info* GetMissionInfo(std::string_view missionCd) const [[clang::lifetimebound]];
    void OnAfterDeserialize();
};

}

#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>

namespace Vestra::Missions
{

enum class MissionGroupCd
{
    None = 0,
    Route = 17,
    Avatar = 18,
    Parameter = 19,
    Choice_Premier_Route = 21,
    CardAnnouncement = 40,
    LetterAnnouncement = 41,
    Love_P_Max_Mission = 42,
    Story_Route_Comp = 47,
    CompleteTicketBonus = 49,
    RouteSelectInScenarioEvent = 117,
    AvatarInScenarioEvent = 118,
    ParameterInScenarioEvent = 119,
    ParameterInRookieEvent = 9119,
};

enum class MissionClearType
{
    None,
    Premium,
    Normal
};

/// From a group's name in any letter case, or its number; `None` for any other text.
MissionGroupCd ParseMissionGroupCd(std::string_view text);

/// What a mission asks for. Each kind of mission fills its own few fields.
struct IConditionsInfo
{
    std::string normal_item_cd;   ///< Avatar missions.
    std::string premiere_item_cd; ///< Avatar missions.
    std::int64_t parameter = 0;   ///< Parameter missions, and letter and card announcements.
    std::int64_t a_parameter = 0; ///< Route and premier route missions.
    std::int64_t b_parameter = 0; ///< Route and premier route missions.
    std::string letter_cd;
    std::string card_cd;
    Json present_item_cd; ///< A number for a parameter mission, a text for a ticket bonus.

    std::string PresentItemCd() const;
};

struct IMissionInfo
{
    std::string mission_cd;
    std::int64_t start = 0;
    std::int64_t end = 0;
    Nested<IConditionsInfo> conditions;
    std::string success_voice_cd;
    std::string failure_voice_cd;

    MissionGroupCd type = MissionGroupCd::None; ///< Set by the master, from the list that holds the mission.
};

}

/*
 * Converts two loosely typed mission values: a group given as name or number, and an item code
 * stored as text or number.
 */
#include "Vestra/Missions/MissionInfo.h"

#include "Engine/Data/Numbers.h"
#include "Engine/Data/Strings.h"

#include <boost/describe.hpp>

namespace Vestra::Missions
{

// These names are what the parser matches, so a new enumerator must be added here too, or only its
// number will be understood.
BOOST_DESCRIBE_ENUM(MissionGroupCd, Route, Avatar, Parameter, Choice_Premier_Route, CardAnnouncement,
                    LetterAnnouncement, Love_P_Max_Mission, Story_Route_Comp, CompleteTicketBonus,
                    RouteSelectInScenarioEvent, AvatarInScenarioEvent, ParameterInScenarioEvent, ParameterInRookieEvent)

MissionGroupCd ParseMissionGroupCd(std::string_view text)
{
    // The number is tried first and a matching name then overwrites it: "18" gives Avatar
    // directly, "avatar" starts at 0 and is matched below.
    auto group = static_cast<MissionGroupCd>(ParseInt(text).value_or(0));
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<MissionGroupCd>>([&](auto member) {
        if (Strings::EqualsIgnoringCase(text, member.name))
            group = member.value;
    });
    return group;
}

std::string IConditionsInfo::PresentItemCd() const
{
    if (present_item_cd.is_string())
        return std::string(present_item_cd.get_string());
    // A value that is neither text nor a signed integer, such as null, gives an empty string.
    return present_item_cd.is_int64() ? std::to_string(present_item_cd.get_int64()) : "";
}

}

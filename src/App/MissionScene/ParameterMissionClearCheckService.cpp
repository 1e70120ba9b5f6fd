/*
 * Answers whether a pending parameter mission can be cleared, from response data passed in and
 * without state of its own. For the story, CanClear takes the user's entry from
 * FindUserParameterMission, looks up its conditions in the master by mission code and compares
 * points. Event missions are judged from the event status and the next ticket alone.
 */
#include "App/MissionScene/ParameterMissionClearCheckService.h"

#include <algorithm>

namespace App::MissionScene
{

using Common::Api::UserStatus;

bool ParameterMissionClearCheckService::CanClear(const UserStatus& userStatus,
                                                 const Common::Api::MissionMst& missionMst)
{
    const UserStatus::MissionListInfo* pending = FindUserParameterMission(userStatus);
    if (!pending)
        return false;
    const auto& list = missionMst.parameter;
    const auto mission = std::ranges::find(list, pending->mission_cd, &Common::Api::MissionMst::Info::mission_cd);
    if (mission == list.end())
        return false;
    // The cast makes the sum 64-bit. A base of 500 and a condition of 300 require 800, and exactly
    // 800 points are enough.
    const std::int64_t required =
        mission->conditions.parameter + static_cast<std::int64_t>(userStatus.mission_minigame_p_base);
    return static_cast<std::int64_t>(userStatus.minigame_p) >= required;
}

const UserStatus::MissionListInfo* ParameterMissionClearCheckService::FindUserParameterMission(
    const UserStatus& userStatus)
{
    const auto& list = userStatus.mission_list;
    // The first entry of the type wins. The returned pointer leads into userStatus, so it must not
    // outlive that list.
    const auto found = std::ranges::find(list, std::string_view(UserStatus::MissionListInfo::TypeParameter),
                                         &UserStatus::MissionListInfo::type);
    return found == list.end() ? nullptr : &*found;
}

bool ParameterMissionClearCheckService::CanClearEventMission(const Common::Api::EventUserStatus& eventUserStatus,
                                                             const Common::Api::EventStoryNextTicket& nextTicket)
{
    if (nextTicket.mission_group_cd != EventParameterMissionGroupCd)
        return false;
    const std::int64_t points = eventUserStatus.event_p;
    // One requirement met is enough: with 120 points, requirements of 0 and 100 pass on the
    // second, while 0 and 0 fail.
    const auto meets = [points](std::int64_t required) { return required != 0 && points >= required; };
    return meets(nextTicket.required_a_parameter) || meets(nextTicket.required_b_parameter);
}

}

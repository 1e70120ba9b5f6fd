#pragma once

#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Api/Response/Mission.h"
#include "App/Common/Api/Response/UserStatus.h"

namespace App::MissionScene
{

/// Whether a play has made a pending parameter mission clearable: the story's, or a story event's.
class ParameterMissionClearCheckService
{
public:
    /// The event master's group of a story event's parameter mission.
    static constexpr const char* EventParameterMissionGroupCd = "119";

    static bool CanClear(const Common::Api::UserStatus& userStatus, const Common::Api::MissionMst& missionMst);
    static const Common::Api::UserStatus::MissionListInfo* FindUserParameterMission(
        const Common::Api::UserStatus& userStatus [[clang::lifetimebound]]);
    /// A requirement of 0 never counts as met.
    static bool CanClearEventMission(const Common::Api::EventUserStatus& eventUserStatus,
                                     const Common::Api::EventStoryNextTicket& nextTicket);
};

}

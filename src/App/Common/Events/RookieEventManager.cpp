/*
 * Fetches the rookie event and judges whether it is open, by the player's own window in
 * `rookieUserStatus` or by the event's period in the master.
 */
#include "App/Common/Events/RookieEventManager.h"

#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Api/Request/RookieEventRequests.h"
#include "Engine/Core/SceneObject.h"

namespace App::Common::Events
{

RookieEventManager& RookieEventManager::InstallBindings()
{
    return Install<RookieEventManager>("RookieEventManager");
}

Routine RookieEventManager::RequestEventMst()
{
    return RequestOwnMst<Api::RookieMstRequest>(&rookieMst);
}

Routine RookieEventManager::Request(std::string requestedCd)
{
    return RequestStatus<Api::RookieEventStatusRequest>(std::move(requestedCd), [this](const std::string& cd) {
        // The general and the rookie pointer share one record, so they have to be set together.
        eventMst = rookieMst = ReadMaster<Api::RookieMst>();
        eventUserStatus = rookieUserStatus = ReadUser<Api::RookieUserStatus>();
        userEventStatus = ReadUser<Api::UserEventStatus>();
        rookieEvent = rookieMst ? Within(rookieMst, rookieMst->GetScenarioEventByEventCd(cd)) : nullptr;
    });
}

bool RookieEventManager::IsEventActive() const
{
    if (!rookieEvent || !rookieUserStatus || rookieUserStatus->started_at <= 0)
        return false;
    // The last second still counts. With `entry_ended_at` 100 and `ended_at` 500, time 200 is
    // active only for a player who has entered.
    return Now() <= (rookieUserStatus->IsEntry() ? rookieUserStatus->ended_at : rookieUserStatus->entry_ended_at);
}

bool RookieEventManager::IsEventMstActive() const
{
    // An `ended_at` of 0 means no end.
    return rookieEvent && (rookieEvent->ended_at == 0 || Now() <= rookieEvent->ended_at);
}

int RookieEventManager::GetEntryEndedAt() const
{
    // Clamps a time too large for `int` instead of wrapping it.
    const int ofEvent = rookieEvent ? SaturatingCast<int>(rookieEvent->entry_ended_at) : 0;
    const int ofPlayer = rookieUserStatus ? rookieUserStatus->entry_ended_at : 0;
    // Event 200 and player 300 give 200; event 0 sets no limit and gives 300.
    return ofEvent >= 1 ? std::min(ofEvent, ofPlayer) : ofPlayer;
}

}

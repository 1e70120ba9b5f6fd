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
    Api::RookieMstRequest request;
    co_await request.Request();
    if (TakeOutcome(request))
        eventMst = rookieMst = ReadMaster<Api::RookieMst>();
}

Routine RookieEventManager::Request(std::string requestedCd)
{
    Api::RookieEventStatusRequest request;
    co_await request.Request(requestedCd);
    if (!TakeOutcome(request))
        co_return;

    eventMst = rookieMst = ReadMaster<Api::RookieMst>();
    eventUserStatus = rookieUserStatus = ReadUser<Api::RookieUserStatus>();
    userEventStatus = ReadUser<Api::UserEventStatus>();
    rookieEvent = rookieMst ? Within(rookieMst, rookieMst->GetScenarioEventByEventCd(requestedCd)) : nullptr;
    ApplyStatus(std::move(requestedCd));
}

bool RookieEventManager::IsEventActive() const
{
    if (!rookieEvent || !rookieUserStatus || rookieUserStatus->started_at <= 0)
        return false;
    return Now() <= (rookieUserStatus->IsEntry() ? rookieUserStatus->ended_at : rookieUserStatus->entry_ended_at);
}

bool RookieEventManager::IsEventMstActive() const
{
    return rookieEvent && (rookieEvent->ended_at == 0 || Now() <= rookieEvent->ended_at);
}

int RookieEventManager::GetEntryEndedAt() const
{
    const int ofEvent = rookieEvent ? SaturatingCast<int>(rookieEvent->entry_ended_at) : 0;
    const int ofPlayer = rookieUserStatus ? rookieUserStatus->entry_ended_at : 0;
    return ofEvent >= 1 ? std::min(ofEvent, ofPlayer) : ofPlayer;
}

}

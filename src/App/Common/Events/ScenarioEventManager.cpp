/*
 * Fetches the master and the player's status for the scenario event and hands them to ApplyStatus,
 * which makes the event current. A master passed in by the caller is used in place of a download.
 */
#include "App/Common/Events/ScenarioEventManager.h"

#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Api/Request/ScenarioEventRequests.h"
#include "Engine/Core/SceneObject.h"

namespace App::Common::Events
{

ScenarioEventManager& ScenarioEventManager::InstallBindings()
{
    return Install<ScenarioEventManager>("ScenarioEventManager");
}

Routine ScenarioEventManager::RequestEventMst(Held<Api::EventMst> aEventMst)
{
    if (aEventMst)
    {
        eventMst = std::move(aEventMst);
        co_return;
    }
    Api::EventMstRequest request;
    co_await request.Request();
    if (TakeOutcome(request))
        eventMst = ReadMaster<Api::EventMst>();
}

Routine ScenarioEventManager::Request(std::string requestedCd, Held<Api::EventMst> scenarioMst)
{
    Api::EventStatusRequest request;
    co_await request.Request(requestedCd, {}, scenarioMst.get());
    // On failure the previous master, status and selection stay as they were.
    if (!TakeOutcome(request))
        co_return;

    eventMst = ReadMaster<Api::EventMst>();
    // Another master batch may have replaced the one that the caller's master came from.
    if (!eventMst)
        eventMst = std::move(scenarioMst);
    // ApplyStatus reads this and eventMst, and isLovePoint needs the scenarioEvent it finds, so
    // the order matters.
    eventUserStatus = ReadUser<Api::EventUserStatus>();
    ApplyStatus(std::move(requestedCd));
    isLovePoint = scenarioEvent && scenarioEvent->IsLovePoint();
}

}

#include "App/Common/Events/ArchiveEventManager.h"

#include "App/Common/Api/Request/ArchiveEventRequests.h"
#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Navigation/ArchiveEvent.h"
#include "Engine/Core/SceneObject.h"

namespace App::Common::Events
{

ArchiveEventManager& ArchiveEventManager::InstallBindings()
{
    return Install<ArchiveEventManager>("ArchiveEventManager");
}

Routine ArchiveEventManager::RequestEventMst()
{
    Api::ArchiveMstRequest request;
    co_await request.Request();
    if (TakeOutcome(request))
        eventMst = archiveMst = ReadMaster<Api::ArchiveMst>();
}

Routine ArchiveEventManager::Request(std::string requestedCd)
{
    Api::ArchiveEventStatusRequest request;
    co_await request.Request(requestedCd);
    if (!TakeOutcome(request))
        co_return;

    eventMst = archiveMst = ReadMaster<Api::ArchiveMst>();
    eventUserStatus = ReadUser<Api::ArchiveUserStatus>();
    userEventStatus = ReadUser<Api::UserEventStatus>();
    archiveEventList = ReadUser<Api::ArchiveEventList>();
    ApplyStatus(std::move(requestedCd));
}

bool ArchiveEventManager::IsEventActive() const
{
    return scenarioEvent && archiveEventList && Now() <= archiveEventList->active_event.ended_at;
}

bool ArchiveEventManager::IsEventMstActive() const
{
    return scenarioEvent && (scenarioEvent->ended_at == 0 || Now() <= scenarioEvent->ended_at);
}

EventManager::EndedMessage ArchiveEventManager::GetEndedMessage() const
{
    return {NotPeriodEventErrorTitle, "SCENARIO_EVENT_NOT_PERIOD_EVENT_ERROR_MESSAGE_ARCHIVE_EVENT_TOP"};
}

void ArchiveEventManager::EventEndAction()
{
    Navigation::ArchiveEventTop::ChangeScene();
}

}

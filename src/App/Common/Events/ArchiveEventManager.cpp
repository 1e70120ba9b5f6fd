/*
 * Loads the master and user data of an archive event and decides from them whether it is still
 * open. Request fills the held data through a callback, and the period checks answer false until
 * the event record is there. When the event is over, the player is sent to the archive top.
 */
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
    return RequestOwnMst<Api::ArchiveMstRequest>(&archiveMst);
}

Routine ArchiveEventManager::Request(std::string requestedCd)
{
    return RequestStatus<Api::ArchiveEventStatusRequest>(std::move(requestedCd), [this](const std::string&) {
        // The same master goes to both fields, so code working through the base's eventMst sees
        // what archiveMst holds.
        eventMst = archiveMst = ReadMaster<Api::ArchiveMst>();
        eventUserStatus = ReadUser<Api::ArchiveUserStatus>();
        userEventStatus = ReadUser<Api::UserEventStatus>();
        archiveEventList = ReadUser<Api::ArchiveEventList>();
    });
}

bool ArchiveEventManager::IsEventActive() const
{
    // The end comes from the player's own active event, not from the event record, and the final
    // second still counts as open.
    return scenarioEvent && archiveEventList && Now() <= archiveEventList->active_event.ended_at;
}

bool ArchiveEventManager::IsEventMstActive() const
{
    // An end of 0 means no limit: with 0 this holds at any time, with 100 it holds up to and
    // including second 100.
    return scenarioEvent && (scenarioEvent->ended_at == 0 || Now() <= scenarioEvent->ended_at);
}

EventManager::EndedMessage ArchiveEventManager::GetEndedMessage() const
{
    return {LocalizeKey::NotPeriodEventErrorTitle, LocalizeKey::NotPeriodEventErrorMessageArchiveEventTop};
}

void ArchiveEventManager::EventEndAction()
{
    Navigation::ArchiveEventTop::ChangeScene();
}

}

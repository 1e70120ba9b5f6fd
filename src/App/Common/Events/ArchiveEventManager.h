/*
 * Adapts the shared scenario-event manager to archive events by overriding how data is requested,
 * how the period is judged and where an ended event leads.
 */
#pragma once

#include "App/Common/Api/Response/UserEventStatus.h"
#include "App/Common/Events/ScenarioEventBaseManager.h"

namespace App::Common::Events
{

/// The replay of a past story event, open for a while once the player has entered it.
class ArchiveEventManager : public ScenarioEventBaseManager
{
public:
    static ArchiveEventManager& InstallBindings();
    // Goes through InstallBindings, so callers need no separate installation step.
    static ArchiveEventManager& Instance() { return InstallBindings(); }

    using ScenarioEventBaseManager::Request;

    Routine RequestEventMst() override;
    Routine Request(std::string requestedCd) override;
    void EventEndAction() override;

    std::vector<EventRecord> ActiveEventRankingList() const override { return ActiveEventList(); }
    bool IsAnyEventActive() const override { return IsEventActive(); }
    bool IsEventActive() const override;
    bool IsEventMstActive() const override;
    // Can be empty, so test it before use.
    Held<EventRecord> ArchiveEvent() const { return scenarioEvent; }

    // These three are filled together when a status request succeeds; RequestEventMst fills
    // archiveMst alone. Check each before reading it.
    Held<Api::ArchiveMst> archiveMst;
    Held<Api::UserEventStatus> userEventStatus;
    Held<Api::ArchiveEventList> archiveEventList;

private:
    std::string_view NotInPeriodStatus() const override { return "4001"; }
    EndedMessage GetEndedMessage() const override;
};

}

namespace App
{
using Common::Events::ArchiveEventManager;
}

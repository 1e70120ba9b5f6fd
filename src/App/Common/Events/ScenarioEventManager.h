#pragma once

#include "App/Common/Events/ScenarioEventBaseManager.h"

namespace App::Common::Events
{

/// The ordinary story event, which runs for everybody at the same time.
class ScenarioEventManager : public ScenarioEventBaseManager
{
public:
    static ScenarioEventManager& InstallBindings();
    static ScenarioEventManager& Instance() { return InstallBindings(); }

    using ScenarioEventBaseManager::Request;

    Routine RequestEventMst() override { return RequestEventMst(nullptr); }
    /// A master that the caller holds spares the request.
    Routine RequestEventMst(Held<Api::EventMst> aEventMst);
    Routine Request(std::string requestedCd) override { return Request(std::move(requestedCd), nullptr); }
    /// A master that the caller holds spares the master batch.
    Routine Request(std::string requestedCd, Held<Api::EventMst> scenarioMst);

    void EventEndAction() override { GoToHomePage(IsEventRankingActive(), EventKind::ScenarioEvent); }

private:
    std::string_view NotInPeriodStatus() const override { return "3001"; }
    EndedMessage GetEndedMessage() const override { return HomePageMessage(IsEventRankingActive()); }
};

}

namespace App
{
using Common::Events::ScenarioEventManager;
}

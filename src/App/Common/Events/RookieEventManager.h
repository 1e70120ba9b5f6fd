#pragma once

#include "App/Common/Api/Response/UserEventStatus.h"
#include "App/Common/Events/ScenarioEventBaseManager.h"

namespace App::Common::Events
{

/// The story event for new players, each of whom has a window of their own.
class RookieEventManager : public ScenarioEventBaseManager
{
public:
    static RookieEventManager& InstallBindings();
    static RookieEventManager& Instance() { return InstallBindings(); }

    using ScenarioEventBaseManager::Request;

    Routine RequestEventMst() override;
    Routine Request(std::string requestedCd) override;
    void EventEndAction() override { GoToHomePage(IsEventMstActive(), EventKind::RookieEvent); }

    std::vector<EventRecord> ActiveEventRankingList() const override { return ActiveEventList(); }
    bool IsAnyEventActive() const override { return IsEventActive(); }
    bool IsEventActive() const override;
    bool IsEventMstActive() const override;
    /// The player's deadline for entering, or the event's if it has an earlier one.
    int GetEntryEndedAt() const;

    Held<Api::RookieMst> rookieMst;
    Held<Api::RookieMst::ScenarioEvent> rookieEvent;
    /// The same record as `eventUserStatus`.
    Held<Api::RookieUserStatus> rookieUserStatus;
    Held<Api::UserEventStatus> userEventStatus;

private:
    std::string_view NotInPeriodStatus() const override { return "3501"; }
    bool HasOwnEntry() const override { return static_cast<bool>(rookieEvent); }
    EndedMessage GetEndedMessage() const override { return HomePageMessage(IsEventMstActive()); }
};

}

namespace App
{
using Common::Events::RookieEventManager;
}

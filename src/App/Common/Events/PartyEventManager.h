#pragma once

#include "App/Common/Api/Response/Party.h"
#include "App/Common/Events/EventManager.h"

namespace App::Common::Events
{

/// The party events, which have no story: the player raises a party level in the mini-game.
class PartyEventManager : public EventManager
{
public:
    using EventRecord = Api::PartyMst::PartyEvent;
    using Bonus = EventRecord::BonusList::Bonus;

    static PartyEventManager& InstallBindings();
    static PartyEventManager& Instance() { return InstallBindings(); }

    Routine RequestPartyMst();
    /// Repeats the last status request.
    Routine Request();
    /// Fetches the master and the player's status, and makes that event the current one.
    Routine Request(std::string requestedCd);
    void EventEndAction() override;

    // Over all events.
    std::vector<EventRecord> ActiveEventList() const;
    std::vector<EventRecord> ActiveEventRankingList() const;
    bool IsAnyEventActive() const { return !ActiveEventList().empty(); }

    // Of the current event.
    bool IsEventActive() const override { return partyEvent && partyEvent->IsActive(Now()); }
    bool IsEventRankingActive() const { return partyEvent && partyEvent->IsRankingActive(Now()); }
    bool IsEventMstActive() const { return IsEventActive() || IsEventRankingActive(); }
    bool IsEventEntry() const { return partyUserStatus && partyUserStatus->JoinedFlg(); }
    std::string DisplayRank() const;

    /// Rebuilds `partyEventBonusPopupDataList`.
    Routine SetupBonusPopup(std::vector<Bonus> bonuses, BonusMastersPtr masters);
    Routine GeneratePopupItem(PageCallback callback, Bonus bonus, BonusMastersPtr masters) const;

    Held<Api::PartyMst> partyMst;
    Held<Api::PartyUserStatus> partyUserStatus;
    Held<EventRecord> partyEvent;
    std::vector<PartyEventBonusPopupData> partyEventBonusPopupDataList;

private:
    EndedMessage GetEndedMessage() const override;
};

}

namespace App
{
using Common::Events::PartyEventManager;
}

/*
 * Declares the party event state that screens read, and the requests that fill it. Questions over
 * all events are answered from `partyMst`, and those about the current event from `partyEvent` and
 * `partyUserStatus`, which a status request sets. The period tests compare with the server's time
 * at each call, so an answer can change without a new request.
 */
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

    // Keys, not texts: they still have to go through the language manager. As constexpr arrays
    // they can also fill constant tables such as the reward descriptions.
    struct LocalizeKey
    {
        static constexpr char NotPeriodEventErrorTitle[] = "PARTY_EVENT_NOT_PERIOD_EVENT_ERROR_TITLE";
        static constexpr char NotPeriodEventErrorMessageMypage[] = "PARTY_EVENT_NOT_PERIOD_EVENT_ERROR_MESSAGE_MYPAGE";
        static constexpr char NotPeriodEventErrorMessageEventMypage[] =
            "PARTY_EVENT_NOT_PERIOD_EVENT_ERROR_MESSAGE_EVENT_MYPAGE";
        static constexpr char RankingOutsideRange[] = "PARTY_EVENT_RANKING_OUTSIDE_RANGE";
        static constexpr char RankingNumberFormat[] = "PARTY_EVENT_RANKING_NUMBER_FORMAT";
        static constexpr char RankingUncontedLabel[] = "PARTY_EVENT_RANKING_UNCOUNTED_LABEL";
        static constexpr char GetBonusTitle[] = "PARTY_EVENT_GET_BONUS_TITLE";
        static constexpr char GetBonusLevelTitle[] = "PARTY_EVENT_GET_BONUS_LEVEL_TITLE";
        static constexpr char GetBonusPointTitle[] = "PARTY_EVENT_GET_BONUS_POINT_TITLE";
        static constexpr char GetBonusDescription[] = "PARTY_EVENT_GET_BONUS_DESCRIPTION";
        static constexpr char GetBonusLetterDescription[] = "PARTY_EVENT_GET_BONUS_LETTER_DESCRIPTION";
        static constexpr char GetBonusStoryDescription[] = "PARTY_EVENT_GET_BONUS_STORY_DESCRIPTION";
        static constexpr char GetBonusStillDescription[] = "PARTY_EVENT_GET_BONUS_STILL_DESCRIPTION";
        static constexpr char GetBonusTitleDescription[] = "PARTY_EVENT_GET_BONUS_TITLE_DESCRIPTION";
    };

    static PartyEventManager& InstallBindings();
    static PartyEventManager& Instance() { return InstallBindings(); }

    // Enough for the lists over all events. It neither sets the current event nor reads the
    // player's status.
    Routine RequestPartyMst();
    /// Repeats the last status request.
    Routine Request();
    /// Fetches the master and the player's status, and makes that event the current one.
    Routine Request(std::string requestedCd);
    void EventEndAction() override;

    // Over all events.
    std::vector<EventRecord> ActiveEventList() const;
    // Empty, like the list above, while no master is held.
    std::vector<EventRecord> ActiveEventRankingList() const;
    // Also false while no master is held.
    bool IsAnyEventActive() const { return !ActiveEventList().empty(); }

    // Of the current event.
    bool IsEventActive() const override { return partyEvent && partyEvent->IsActive(Now()); }
    // The ranking has a test of its own, apart from `IsEventActive`, and is false without a
    // current event.
    bool IsEventRankingActive() const { return partyEvent && partyEvent->IsRankingActive(Now()); }
    // True if either test holds, for instance when play is over but the ranking is still active.
    bool IsEventMstActive() const { return IsEventActive() || IsEventRankingActive(); }
    // As of the last status request; joining shows here once the status is fetched again.
    bool IsEventEntry() const { return partyUserStatus && partyUserStatus->JoinedFlg(); }
    std::string DisplayRank() const;

    /// Rebuilds `partyEventBonusPopupDataList`.
    Routine SetupBonusPopup(std::vector<Bonus> bonuses, BonusMastersPtr masters);
    // Leaves the stored list alone and gives its pages to the callback, so a caller can collect
    // them elsewhere.
    Routine GeneratePopupItem(PageCallback callback, Bonus bonus, BonusMastersPtr masters) const;

    Held<Api::PartyMst> partyMst;
    Held<Api::PartyUserStatus> partyUserStatus;
    // May lie in an older master than `partyMst` after `RequestPartyMst`, until the next status
    // request.
    Held<EventRecord> partyEvent;
    // Grows while `SetupBonusPopup` runs, and is complete only when that routine has finished.
    std::vector<PartyEventBonusPopupData> partyEventBonusPopupDataList;

private:
    EndedMessage GetEndedMessage() const override;
};

}

namespace App
{
using Common::Events::PartyEventManager;
}

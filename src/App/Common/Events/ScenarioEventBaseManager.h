#pragma once

#include "App/Common/Api/Response/EventMst.h"
#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Const/EventKind.h"
#include "App/Common/Events/EventManager.h"

#include <functional>

namespace App::Common::Events
{

/// What scenario, rookie and archive events share. Screens reach it through `CommonEventManager`.
/// Until a request has found its event, every look-up gives nothing.
class ScenarioEventBaseManager : public EventManager
{
public:
    using EventRecord = Api::EventMst::ScenarioEvent;
    using Bonus = EventRecord::Bonus;
    using Chapter = EventRecord::Story::Chapter;
    using Endname = EventRecord::Endname;
    using EventChara = EventRecord::EventChara;
    using SceneSettingInfo = EventRecord::SceneSettingInfo;

    struct LocalizeKey
    {
        static constexpr char NotPeriodEventErrorTitle[] = "SCENARIO_EVENT_NOT_PERIOD_EVENT_ERROR_TITLE";
        static constexpr char NotPeriodEventErrorMessageMypage[] =
            "SCENARIO_EVENT_NOT_PERIOD_EVENT_ERROR_MESSAGE_MYPAGE";
        static constexpr char NotPeriodEventErrorMessageEventMypage[] =
            "SCENARIO_EVENT_NOT_PERIOD_EVENT_ERROR_MESSAGE_EVENT_MYPAGE";
        static constexpr char NotPeriodEventErrorMessageArchiveEventTop[] =
            "SCENARIO_EVENT_NOT_PERIOD_EVENT_ERROR_MESSAGE_ARCHIVE_EVENT_TOP";
        static constexpr char GetBonusTitle[] = "SCENARIO_EVENT_GET_BONUS_TITLE";
        static constexpr char RouteAEnd[] = "SCENARIO_EVENT_ROUTE_A_END";
        static constexpr char RouteBEnd[] = "SCENARIO_EVENT_ROUTE_B_END";
        static constexpr char RouteCEnd[] = "SCENARIO_EVENT_ROUTE_C_END";
        static constexpr char GetEndBonusTitle[] = "SCENARIO_EVENT_GET_END_BONUS_TITLE";
        static constexpr char GetBonusDescription[] = "SCENARIO_EVENT_GET_BONUS_DESCRIPTION";
        static constexpr char GetBonusLetterDescription[] = "SCENARIO_EVENT_GET_BONUS_LETTER_DESCRIPTION";
        static constexpr char GetBonusStillDescription[] = "SCENARIO_EVENT_GET_BONUS_STILL_DESCRIPTION";
        static constexpr char GetBonusTitleDescription[] = "SCENARIO_EVENT_GET_BONUS_TITLE_DESCRIPTION";
        static constexpr char GetBonusStoryDescription[] = "SCENARIO_EVENT_GET_BONUS_STORY_DESCRIPTION";
        static constexpr char RankingOutsideRange[] = "SCENARIO_EVENT_RANKING_OUTSIDE_RANGE";
        static constexpr char RankingNumberFormat[] = "SCENARIO_EVENT_RANKING_NUMBER_FORMAT";
        static constexpr char RankingUncontedLabel[] = "SCENARIO_EVENT_RANKING_UNCOUNTED_LABEL";
        static constexpr char GroupRouteAEnd[] = "SCENARIO_EVENT_GROUP_ROUTE_A_END";
        static constexpr char GroupRouteBEnd[] = "SCENARIO_EVENT_GROUP_ROUTE_B_END";
    };

    /// The faces of an ending icon.
    enum class EndingIconType
    {
        IconRouteA,
        IconRouteB,
        IconRouteC,
        IconVs,
        IconNotClear
    };

    virtual Routine RequestEventMst() = 0;
    Routine Request() { return Request(eventCd); }
    /// Fetches the master and the player's status. An event that the master lacks leaves `scenarioEvent` empty, and
    /// nothing chosen; the request has still succeeded.
    virtual Routine Request(std::string requestedCd) = 0;
    /// For the error of a screen's own request: shows the not-in-period message if that is what it says.
    void OnRecoverableError(const OptionalError& error = {}) { ShowEndedMessageFor(error, NotInPeriodStatus()); }
    /// Whether the error says that this kind's event is over, which `OnRecoverableError` tells.
    bool IsNotInPeriod(const Api::WWWRecoverableError& error) const { return error.status == NotInPeriodStatus(); }
    /// For a refusal that the screen cannot go on from: the not-in-period message when the status says so, or else
    /// the server's own words, since some requests of a kind refuse with another kind's status. Closing either leaves.
    void OnRefusal(const OptionalError& error);

    std::vector<EventRecord> ActiveEventList() const;
    virtual std::vector<EventRecord> ActiveEventRankingList() const;
    virtual bool IsAnyEventActive() const { return !ActiveEventRankingList().empty(); }
    bool IsEventActive() const override { return scenarioEvent && scenarioEvent->IsActive(Now()); }
    /// Whether the event still exists for anybody, whatever the player's own window.
    virtual bool IsEventMstActive() const { return IsEventActive() || IsEventRankingActive(); }
    bool IsEventEntry() const { return IsEventActive() && eventUserStatus && eventUserStatus->IsEntry(); }
    bool IsEventRankingActive() const { return scenarioEvent && scenarioEvent->IsRankingActive(Now()); }
    bool IsEventRankingCountingActive() const { return scenarioEvent && scenarioEvent->IsRankingCountingActive(Now()); }

    std::vector<Chapter> CurrentStoryChapters() const;
    std::optional<Chapter> CurrentStoryChapter() const;
    std::vector<SceneSettingInfo> GetCurrentSceneSettingInfo(int nextTicletNo) const;
    /// What the home page shows before the player has entered.
    std::vector<SceneSettingInfo> GetNoEntrySettingInfo() const;
    void PlaySceneBgm(std::string_view sceneCd, const std::string& defaultBgmSoundCd) const;
    std::string DisplayRank() const;
    std::string GetNormalCharaCdByEventCharaCd(std::string_view eventCharaCd) const;
    Held<Endname> GetRouteEndName(std::string_view eventRouteCd, Api::EventStoryList::Route route) const;
    Held<Endname> GetRouteEndName(std::string_view eventRouteCd, std::string_view eventCharaCd) const;
    bool IsRouteC() const;

    /// Rebuilds `scenarioEventBonusPopupDataList`.
    Routine SetupBonusPopup(std::vector<Bonus> bonusListData, BonusMastersPtr masters);
    Routine GeneratePopupItem(PageCallback callback, Bonus bonus, BonusMastersPtr masters) const;

    Held<Api::EventMst> eventMst;
    Held<Api::EventUserStatus> eventUserStatus;
    Held<EventRecord> scenarioEvent;
    std::string selectRouteCd;
    std::string selectEventCharaCd;
    Held<EventChara> selectEventChara;
    /// The two rivals of a versus event; in any other, the same character.
    Held<EventChara> selectRouteAEventCharaData;
    Held<EventChara> selectRouteBEventCharaData;
    bool isVersus = false;
    bool isLovePoint = false;
    /// The player has yet to choose a partner, so the event's home page must not open.
    bool isNotTransitionMypage = false;
    /// What the last partner change won, for the event's home page to show.
    std::vector<std::string> eventBonusCdList;
    std::vector<ScenarioEventBonusPopupData> scenarioEventBonusPopupDataList;

protected:
    virtual std::string_view NotInPeriodStatus() const = 0;
    /// For the kinds that fall back on their own home page while it lasts, and on the game's after that.
    static EndedMessage HomePageMessage(bool hasEventPage);
    void GoToHomePage(bool hasEventPage, EventKind kind) const;

    /// Makes `requestedCd` the current event, once `eventMst` and `eventUserStatus` have been read.
    void ApplyStatus(std::string requestedCd);
    /// Whether the kind's own master entry of the event was found as well.
    virtual bool HasOwnEntry() const { return true; }

    /// The master request of a kind whose master has a type of its own, kept also in `*own`, a field of this manager.
    template <class MstRequest, class Mst>
    Routine RequestOwnMst(Held<Mst>* own)
    {
        MstRequest request;
        co_await request.Request();
        if (TakeOutcome(request))
            eventMst = *own = ReadMaster<Mst>();
    }

    /// The status request of such a kind: `readRecords` takes the kind's records from the broker once it succeeded.
    template <class StatusRequest>
    Routine RequestStatus(std::string requestedCd, std::function<void(const std::string&)> readRecords)
    {
        StatusRequest request;
        co_await request.Request(requestedCd);
        if (!TakeOutcome(request))
            co_return;
        readRecords(requestedCd);
        ApplyStatus(std::move(requestedCd));
    }

private:
    void ForgetSelection();
    void SelectRouteAndPartner();
    std::vector<SceneSettingInfo> SceneSettingsAt(std::string_view eventRouteCd, std::string_view progress) const;
    template <class Test>
    Held<Endname> FindEndName(Test test) const;
    /// The ending that an end bonus is named after.
    std::optional<std::string> EndingOf(const Bonus& bonus) const;
};

}

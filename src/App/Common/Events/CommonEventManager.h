/*
 * Puts one interface in front of three story event managers, so that screens need not tell the
 * kinds apart. The object itself keeps little more than a code, a kind and a reference to the
 * selected manager; the event data and request results stay in that manager and are read through
 * it on each call. Set up an event before reading them, and read them again after another one is
 * set up.
 */
#pragma once

#include "App/Common/Events/ArchiveEventManager.h"
#include "App/Common/Events/RookieEventManager.h"
#include "App/Common/Events/ScenarioEventManager.h"
#include "App/Common/Events/StoryEventKinds.h"
#include "App/Common/ResourceDataRequest/Package.h"

namespace App::Common::Events
{

/// The story event that the player is in, whatever its kind, so that one screen serves all three. A screen begins:
///
///     co_await events->Request(param.eventCd, param.eventKind);
///     if (!events->IsSucceeded())
///         co_return; // A notice takes over.
///     if (!events->IsEventActive())
///         co_return events->OnEventEndedError();
class CommonEventManager : public Component
{
public:
    using Base = ScenarioEventBaseManager;

    static CommonEventManager& InstallBindings();
    // Each call goes through `InstallBindings`, so callers need no setup step of their own.
    static CommonEventManager& Instance() { return InstallBindings(); }

    /// Makes that event the current one, and fetches its status.
    Routine Request(std::string requestedCd, EventKind kind);
    /// Makes it the current one without a request.
    void SetupEvent(std::string setupEventCd, EventKind setupEventKind);
    /// Selects the manager of `eventKind`, which matters only after that was written directly.
    void SetupManager();

    void SwitchEventAction(const Action& scenarioEventAction, const Action& rookieEventAction,
                           const Action& archiveEventAction) const;
    // The kind travels with the code, because `Request` needs both to find the right manager.
    void ChangeSceneMypage() const;

    // These go by `eventKind`.
    bool IsScenarioEvent() const { return eventKind == EventKind::ScenarioEvent; }
    bool IsAnyEventActive() const { return Ask(&Base::IsAnyEventActive); }
    /// Always answers for the current event.
    bool IsEventActive(std::string_view /*eventCd*/ = {}) const { return Ask(&Base::IsEventActive); }
    bool IsEventEntry() const { return Ask(&Base::IsEventEntry); }
    bool IsEventMstActive() const { return Ask(&Base::IsEventMstActive); }
    /// What the current kind does differently.
    const StoryEventKindInfo& KindInfo() const { return StoryEventKindOf(eventKind); }
    /// What the current event's type does differently.
    const StoryEventTypeInfo& TypeInfo() const;
    /// The package with the kind's pictures.
    Package GetEventPackage() const;
    /// The key of the help page's address.
    std::string GetTutorialUrlLocalizeKey() const;

    // All the rest is the selected manager's.
    Routine RequestEventMst() { return Selected().RequestEventMst(); }
    // The error handling belongs to the selected manager, so call it before another kind is set
    // up, or a different manager will handle the error.
    void OnRecoverableError(const OptionalError& error = {}) { Selected().OnRecoverableError(error); }
    bool IsNotInPeriod(const Api::WWWRecoverableError& error) const { return Selected().IsNotInPeriod(error); }
    void OnRefusal(const OptionalError& error = {}) { Selected().OnRefusal(error); }
    void OnEventEndedError() { Selected().OnEventEndedError(); }
    void ShowEventEndedError() { Selected().ShowEventEndedError(); }
    void EventEndAction() { Selected().EventEndAction(); }

    // These handles can be null while the manager has not loaded the data, so test them before
    // use, as `TypeInfo` does.
    Held<Api::EventMst> EventMst() const { return Selected().eventMst; }
    Held<Api::EventUserStatus> EventUserStatus() const { return Selected().eventUserStatus; }
    Held<Base::EventRecord> ScenarioEvent() const { return Selected().scenarioEvent; }
    Held<Api::UserStatus> UserStatus() const { return Selected().userStatus; }
    // This and the next one return a reference to the manager's own string. Copy it if the value
    // has to survive a suspension or a new request.
    const std::string& SelectRouteCd() const { return Selected().selectRouteCd; }
    const std::string& SelectEventCharaCd() const { return Selected().selectEventCharaCd; }
    Held<Base::EventChara> SelectEventChara() const { return Selected().selectEventChara; }
    Held<Base::EventChara> SelectRouteAEventCharaData() const { return Selected().selectRouteAEventCharaData; }
    Held<Base::EventChara> SelectRouteBEventCharaData() const { return Selected().selectRouteBEventCharaData; }
    // The flags are read from the selected manager at the time of the call, so they change when
    // another kind is selected.
    bool IsVersus() const { return Selected().isVersus; }
    bool IsLovePoint() const { return Selected().isLovePoint; }
    bool IsNotTransitionMypage() const { return Selected().isNotTransitionMypage; }
    // The outcome is stored in each manager separately. After a request for a rookie event,
    // setting up an archive event makes this report the archive manager's flag instead.
    bool IsSucceeded() const { return Selected().isSucceeded; }
    const OptionalError& RecoverableError() const { return Selected().recoverableError; }
    const std::vector<std::string>& EventBonusCdList() const { return Selected().eventBonusCdList; }
    // The codes are stored in the selected manager and do not follow a change of kind: those set
    // for a scenario event are not seen once an archive event is set up.
    void SetEventBonusCdList(std::vector<std::string> codes) { Selected().eventBonusCdList = std::move(codes); }
    const auto& ScenarioEventBonusPopupDataList() const { return Selected().scenarioEventBonusPopupDataList; }

    // Plain `auto` drops a reference from the result, so callers get a value of their own even
    // where the base returns one by reference.
    auto ActiveEventList() const { return Selected().ActiveEventList(); }
    auto ActiveEventRankingList() const { return Selected().ActiveEventRankingList(); }
    bool IsEventRankingActive() const { return Selected().IsEventRankingActive(); }
    bool IsEventRankingCountingActive() const { return Selected().IsEventRankingCountingActive(); }
    auto CurrentStoryChapters() const { return Selected().CurrentStoryChapters(); }
    auto CurrentStoryChapter() const { return Selected().CurrentStoryChapter(); }
    auto GetCurrentSceneSettingInfo(int nextTicletNo) const
    {
        return Selected().GetCurrentSceneSettingInfo(nextTicletNo);
    }
    auto GetNoEntrySettingInfo() const { return Selected().GetNoEntrySettingInfo(); }
    std::string DisplayRank() const { return Selected().DisplayRank(); }
    bool IsRouteC() const { return Selected().IsRouteC(); }
    Held<Base::Endname> GetRouteEndName(std::string_view eventRouteCd, Api::EventStoryList::Route route) const;
    Held<Base::Endname> GetRouteEndName(std::string_view eventRouteCd, std::string_view eventCharaCd) const;
    std::string GetNormalCharaCdByEventCharaCd(std::string_view eventCharaCd) const;
    void PlaySceneBgm(std::string_view sceneCd, const std::string& defaultBgmSoundCd) const;
    // These two name the base's functions directly and do not depend on the selected manager.
    // Deducing the type needs a single function of that name, so an overload added to the base
    // would stop this from compiling.
    static constexpr auto GetSkillActiveCharaCd = &Base::GetSkillActiveCharaCd;
    static constexpr auto LoadItemImage = &Base::LoadItemImage;

    Routine SetupBonusPopup(std::vector<Base::Bonus> bonusListData, BonusMastersPtr masters);
    Routine GeneratePopupItem(PageCallback callback, Base::Bonus bonus, BonusMastersPtr masters) const;
    Routine OpenItemDetailModal(Ref<IItemDetailModal> itemDetailModalController, Api::EventReward itemInfo,
                                TexturePtr thumbnailTexture, BonusMastersPtr masters,
                                std::optional<Api::CardSkill> cardSkill = {});

    // This is the code that `ChangeSceneMypage` passes on. Writing it directly does not change the
    // event that the selected manager holds.
    std::string eventCd;
    // A direct write takes effect at once for the questions that go by kind, but the forwarded
    // calls keep the former manager until `SetupManager` runs. After writing `RookieEvent` alone,
    // `IsEventActive` asks the rookie manager while `IsSucceeded` still reads the earlier one.
    EventKind eventKind = EventKind::ScenarioEvent;
    Inject<ScenarioEventManager> scenarioEventManager;
    Inject<RookieEventManager> rookieEventManager;
    Inject<ArchiveEventManager> archiveEventManager;

private:
    /// Null for a value outside the enumeration.
    Base* ManagerOfKind() const;
    bool Ask(bool (Base::*question)() const) const;
    // Before any selection this gives the scenario manager, which matches the initial `eventKind`.
    // The reference is not const, so even const methods here can reach a manager's changing
    // methods.
    Base& Selected() const { return scenarioEventBaseManager ? *scenarioEventBaseManager : *scenarioEventManager; }

    // Null until `SetupManager` first finds a manager. It is replaced only by another manager and
    // never reset in this class.
    Ref<Base> scenarioEventBaseManager;
};

}

namespace App
{
using Common::Events::CommonEventManager;
}

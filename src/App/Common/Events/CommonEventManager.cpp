/*
 * Directs work on the current story event to the manager of its kind. Setting up an event stores
 * its code and kind and then selects the manager, and requests, popups and lookups are forwarded
 * to that selection. The yes-or-no questions that go through `Ask` find the manager from the kind
 * each time instead, so both ways agree only while the selection follows the kind.
 */
#include "App/Common/Events/CommonEventManager.h"

#include "App/Navigation/ScenarioEvent.h"
#include "Engine/Core/SceneObject.h"

namespace App::Common::Events
{

using Base = ScenarioEventBaseManager;

CommonEventManager& CommonEventManager::InstallBindings()
{
    // The three managers are installed before this one, whose injected members refer to them.
    ScenarioEventManager::InstallBindings();
    RookieEventManager::InstallBindings();
    ArchiveEventManager::InstallBindings();
    return Install<CommonEventManager>("CommonEventManager");
}

Routine CommonEventManager::Request(std::string requestedCd, EventKind kind)
{
    // The event is set up first, because `Selected` must already give the manager of the new kind.
    // The code is copied here and moved only at its last use.
    SetupEvent(requestedCd, kind);
    co_await Selected().Request(std::move(requestedCd));
}

void CommonEventManager::SetupEvent(std::string setupEventCd, EventKind setupEventKind)
{
    eventCd = std::move(setupEventCd);
    eventKind = setupEventKind;
    SetupManager();
}

void CommonEventManager::SetupManager()
{
    // A kind without a manager keeps the former selection, so the forwarded calls still have a
    // target.
    if (Base* manager = ManagerOfKind())
        scenarioEventBaseManager = manager;
}

Base* CommonEventManager::ManagerOfKind() const
{
    switch (eventKind)
    {
    case EventKind::ScenarioEvent: return scenarioEventManager.Get();
    case EventKind::RookieEvent: return rookieEventManager.Get();
    case EventKind::ArchiveEvent: return archiveEventManager.Get();
    }
    return nullptr;
}

bool CommonEventManager::Ask(bool (Base::*question)() const) const
{
    // Unlike `Selected`, this has no fallback: a kind without a manager answers false to each
    // question.
    const Base* manager = ManagerOfKind();
    return manager && (manager->*question)();
}

void CommonEventManager::SwitchEventAction(const Action& scenarioEventAction, const Action& rookieEventAction,
                                           const Action& archiveEventAction) const
{
    // The kind alone decides here, not the selected manager. A value outside the enumeration runs
    // none of the actions.
    switch (eventKind)
    {
    case EventKind::ScenarioEvent: Invoke(scenarioEventAction); break;
    case EventKind::RookieEvent: Invoke(rookieEventAction); break;
    case EventKind::ArchiveEvent: Invoke(archiveEventAction); break;
    }
}

void CommonEventManager::ChangeSceneMypage() const
{
    Navigation::ScenarioEventMypage::ChangeScene(eventCd, eventKind);
}

const StoryEventTypeInfo& CommonEventManager::TypeInfo() const
{
    const auto event = ScenarioEvent();
    // Until an event is loaded it is treated as a normal one, so callers need no null check.
    return StoryEventTypeOf(event ? event->EventTypeCd() : EventType::Normal);
}

Package CommonEventManager::GetEventPackage() const
{
    const StoryEventKindInfo* info = FindStoryEventKind(eventKind);
    // A kind missing from the table gives a value-initialized `Package`.
    return info ? info->texturePackage : Package{};
}

std::string CommonEventManager::GetTutorialUrlLocalizeKey() const
{
    switch (eventKind)
    {
    case EventKind::ScenarioEvent:
        // The partner type is tested before versus, so it wins if both hold. Only the scenario
        // kind looks at it: an archive event of that type gets one of the two archive keys.
        if (const auto event = ScenarioEvent(); event && event->EventTypeCd() == Base::EventRecord::EventType::Partner)
            return "TUTORIAL_SCENARIO_EVENT_PARTNER_URL";
        return IsVersus() ? "TUTORIAL_SCENARIO_EVENT_VERSUS_URL" : "TUTORIAL_SCENARIO_EVENT_URL";
    case EventKind::RookieEvent: return "TUTORIAL_ROOKIE_EVENT_URL";
    case EventKind::ArchiveEvent:
        return IsVersus() ? "TUTORIAL_ARCHIVE_EVENT_VERSUS_URL" : "TUTORIAL_ARCHIVE_EVENT_URL";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

Held<Base::Endname> CommonEventManager::GetRouteEndName(std::string_view eventRouteCd,
                                                        Api::EventStoryList::Route route) const
{
    return Selected().GetRouteEndName(eventRouteCd, route);
}

Held<Base::Endname> CommonEventManager::GetRouteEndName(std::string_view eventRouteCd,
                                                        std::string_view eventCharaCd) const
{
    return Selected().GetRouteEndName(eventRouteCd, eventCharaCd);
}

std::string CommonEventManager::GetNormalCharaCdByEventCharaCd(std::string_view eventCharaCd) const
{
    return Selected().GetNormalCharaCdByEventCharaCd(eventCharaCd);
}

void CommonEventManager::PlaySceneBgm(std::string_view sceneCd, const std::string& defaultBgmSoundCd) const
{
    Selected().PlaySceneBgm(sceneCd, defaultBgmSoundCd);
}

Routine CommonEventManager::SetupBonusPopup(std::vector<Base::Bonus> bonusListData, BonusMastersPtr masters)
{
    // This is a plain function that returns the manager's routine. The manager is therefore chosen
    // at the call, and selecting another kind later does not redirect a popup already under way.
    return Selected().SetupBonusPopup(std::move(bonusListData), std::move(masters));
}

Routine CommonEventManager::GeneratePopupItem(PageCallback callback, Base::Bonus bonus, BonusMastersPtr masters) const
{
    return Selected().GeneratePopupItem(std::move(callback), std::move(bonus), std::move(masters));
}

Routine CommonEventManager::OpenItemDetailModal(Ref<IItemDetailModal> itemDetailModalController,
                                                Api::EventReward itemInfo, TexturePtr thumbnailTexture,
                                                BonusMastersPtr masters, std::optional<Api::CardSkill> cardSkill)
{
    return Selected().OpenItemDetailModal(std::move(itemDetailModalController), std::move(itemInfo),
                                          std::move(thumbnailTexture), std::move(masters), std::move(cardSkill));
}

}

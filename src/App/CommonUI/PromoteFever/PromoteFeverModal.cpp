/*
 * Decides which fever of an event to advertise and builds the dialog for it. The flow has three
 * separate steps that a caller drives: a static check returns a copy of the due fever with its
 * event's code filled in, Show turns that copy into a Showing and starts the shared Setup routine,
 * and SaveShowModalLog stores what the next check compares with. Checks and saves meet only in the
 * stored user settings, of which each event kind has its own set, so both must use the same kind.
 */
#include "App/CommonUI/PromoteFever/PromoteFeverModal.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/UI/UI.h"
#include "App/Common/User/UserConfig.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/Navigation/CollectEvent.h"
#include "App/Navigation/PartyEvent.h"
#include "App/Navigation/ScenarioEvent.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::CommonUI::PromoteFever
{

namespace UserConfig = Common::User::UserConfig;
using namespace Theme;

namespace
{

constexpr char FeverBannerPath[] = "{0}/common/fever_appeal.png";

// Both ends count as inside: an event from 1000 to 2000 is in period at 1000 and at 2000, not at
// 2001.
template <class Event>
bool IsInPeriod(const Event& event, std::int64_t now)
{
    return event.started_at <= now && now <= event.ended_at;
}

/// The walk that every kind's `Check` makes over its events.
template <class Event, class Fever, class CodeOf, class IsItem>
std::optional<Fever> FindDueFever(const std::vector<Event>& events, std::int64_t now, const std::string& userCode,
                                  const FeverShowLog& log, CodeOf codeOf, IsItem isItem)
{
    // An empty user code means no fever to look for; leaving here keeps it from matching a record
    // whose own code is empty.
    if (userCode.empty())
        return std::nullopt;
    for (const Event& event : events)
    {
        if (!IsInPeriod(event, now))
            continue;
        const auto fever =
            std::ranges::find_if(event.fever_list, [&](const Fever& f) { return codeOf(f) == userCode; });
        if (fever == event.fever_list.end())
            continue;
        // A fever that is found but still resting does not end the walk, since a later running
        // event may list the same code with another type.
        if (IsFeverDue(codeOf(*fever), isItem(*fever), now, log))
        {
            // The event list is const, so a copy takes on the event's code, which Show later needs
            // for the banner's path and for the event page.
            Fever found = *fever;
            found.eventCd = event.event_cd;
            return found;
        }
    }
    return std::nullopt;
}

// The values fill FeverShowLog by position: showing time, code, fever end. Both times are ints in
// the record, so swapping them would still compile and would upset both time tests in IsFeverDue.
FeverShowLog ScenarioLog()
{
    return {UserConfig::GetScenarioEventFeverModalLastShowTimestamp(),
            UserConfig::GetScenarioEventFeverModalLastShowFeverCode(),
            UserConfig::GetScenarioEventFeverModalLastShowFeverEndTimestamp()};
}

FeverShowLog RookieLog()
{
    return {UserConfig::GetRookieEventFeverModalLastShowTimestamp(),
            UserConfig::GetRookieEventFeverModalLastShowFeverCode(),
            UserConfig::GetRookieEventFeverModalLastShowFeverEndTimestamp()};
}

FeverShowLog PartyLog()
{
    return {UserConfig::GetPartyEventFeverModalLastShowTimestamp(),
            UserConfig::GetPartyEventFeverModalLastShowFeverCode(),
            UserConfig::GetPartyEventFeverModalLastShowFeverEndTimestamp()};
}

FeverShowLog CollectLog()
{
    return {UserConfig::GetCollectEventFeverModalLastShowTimestamp(),
            UserConfig::GetCollectEventFeverModalLastShowFeverCode(),
            UserConfig::GetCollectEventFeverModalLastShowFeverEndTimestamp()};
}

bool IsScenarioItemFever(const Api::EventMst::ScenarioEvent::Fever& fever)
{
    return fever.Type() == Api::EventMst::ScenarioEvent::Fever::FeverType::Item;
}

Node ContentLayout(PromoteFeverModalContentItem& c)
{
    const Node banner = Tappable(RawPicture().Size(560, 210).Into(c.bannerImage)).Name("FeverBanner");
    return DialogContent(
        banner.Into(c.bannerImageButton),
        Heading({}, {.size = TypeSize::Body, .color = Palette::Rose, .align = TextAnchor::MiddleCenter})
            .Into(c.feverText),
        Body({}, {.align = TextAnchor::MiddleCenter}).Into(c.limitText),
        Caption({}, {.align = TextAnchor::MiddleCenter}).Into(c.epexegesisText));
}

// The builder takes the base class, whose field receives the template, so one function serves each
// kind's controller. Setup later hands that template, baseContentObject, to the common dialog and
// fills the instance it gets back.
template <class Controller>
Node MakeModal()
{
    return Build<Controller>(
        [](PromoteFeverModal& c) { return Node().Template(c.baseContentObject, Build(ContentLayout)); });
}

}

bool IsFeverDue(const std::string& feverCode, bool isItemFever, std::int64_t now, const FeverShowLog& log)
{
    if (feverCode != log.feverCode)
        return true;
    // The rest ends on the exact second: a showing at 100000 makes the same code due again from
    // 121600. The cast widens before the addition, which could overflow a 32-bit int.
    if (now >= static_cast<std::int64_t>(log.lastShowTimestamp) + PromoteFeverModal::ReShowTime)
        return true;
    // For an item fever a passed end cuts the rest short, so a new run under the same code is not
    // held back. Shown at 100000 with its end at 103600, it is due again from 103601 instead of
    // 121600.
    return isItemFever && log.feverEndTimestamp < now;
}

// Show returns while this routine may still wait for the package, so showing and the end action
// come by value and live in the routine's frame.
Routine PromoteFeverModal::Setup(Showing showing, Action closeEndAction)
{
    commonUIManager->InputNG();
    const std::string limit = Vestra::Utilities::UnixTime::DateTimeToFormat(
        showing.feverEndTime, languageManager->LocalizeText(showing.limitFormatKey));
    commonModalController->SetupBegin(ButtonLayout::None, showing.title,
                                      {.showCloseButton = true, .closeEndAction = std::move(closeEndAction)});
    instantiatedContent = commonModalController->SetupViewContent(ModalSize::Middle, baseContentObject);
    instantiatedContent->epexegesisText->SetActive(!showing.epexegesisKey.empty());
    if (!showing.epexegesisKey.empty())
        instantiatedContent->epexegesisText->SetText(languageManager->LocalizeText(showing.epexegesisKey));
    instantiatedContent->feverText->SetText(showing.feverText);
    instantiatedContent->limitText->SetText(limit);
    // The action is copied into the handler, since showing is still read below and is gone once
    // this routine has ended. A tap passes it to Close as an argument instead of calling it here,
    // which leaves its timing to the dialog.
    instantiatedContent->bannerImageButton->onClick.Add(this, [this, open = showing.openEventPage] {
        commonUIManager->InputNG();
        commonModalController->Close(open);
    });

    // Only what this dialog loads itself may go: the rest belongs to the screen below.
    const std::vector<Package> own = packageDataManager->NotLoaded({showing.package});
    // The list above must be taken before this load, since afterwards the package would count as
    // loaded and the dialog would never give it up.
    co_await packageDataManager->LoadPackageCoroutine({showing.package}, {.isAutoUnload = true});
    packageDataManager->UnloadPackage(own, /*isQueue=*/true);
    if (const auto package = packageDataManager->FindPackage(showing.package))
        co_await package->LoadTexture(instantiatedContent->bannerImage, Format(FeverBannerPath, showing.eventCd));
    // Last, so that the texts are set and the banner load has ended before the dialog appears.
    commonModalController->Show();
}

// Scenario and rookie events

Node ScenarioEventPromoteFeverModalController::Make()
{
    return MakeModal<ScenarioEventPromoteFeverModalController>();
}

auto ScenarioEventPromoteFeverModalController::Check(std::int64_t nowTimestamp, const Api::EventMst& eventMst,
                                                     const Api::EventUserStatus& userStatus) -> std::optional<Fever>
{
    return FindDueFever<Api::EventMst::ScenarioEvent, Fever>(
        eventMst.event_mst_list, nowTimestamp, userStatus.fever_cd, ScenarioLog(),
        [](const Fever& fever) { return fever.event_fever_cd; }, IsScenarioItemFever);
}

// The same steps as FindDueFever for one given event, measured against the rookie log. A null
// event gives no fever.
auto ScenarioEventPromoteFeverModalController::CheckForRookie(std::int64_t nowTimestamp,
                                                              const Api::EventMst::ScenarioEvent* rookieEvent,
                                                              const Api::EventUserStatus& userStatus)
    -> std::optional<Fever>
{
    if (userStatus.fever_cd.empty() || !rookieEvent)
        return std::nullopt;
    const auto fever = std::ranges::find(rookieEvent->fever_list, userStatus.fever_cd, &Fever::event_fever_cd);
    if (fever == rookieEvent->fever_list.end() ||
        !IsFeverDue(fever->event_fever_cd, IsScenarioItemFever(*fever), nowTimestamp, RookieLog()))
        return std::nullopt;
    Fever found = *fever;
    found.eventCd = rookieEvent->event_cd;
    return found;
}

// Show does not call this, so the caller must, or the next check still sees the old log. The flag
// picks the store: true for fevers from Check, false for those from CheckForRookie. The times are
// narrowed to int, the type that FeverShowLog holds.
void ScenarioEventPromoteFeverModalController::SaveShowModalLog(const Fever& fever, std::int64_t timestamp,
                                                                std::int64_t feverEndTimestamp, bool isScenarioEvent)
{
    if (isScenarioEvent)
    {
        UserConfig::SetScenarioEventFeverModalLastShowTimestamp(static_cast<int>(timestamp));
        UserConfig::SetScenarioEventFeverModalLastShowFeverCode(fever.event_fever_cd);
        UserConfig::SetScenarioEventFeverModalLastShowFeverEndTimestamp(static_cast<int>(feverEndTimestamp));
        return;
    }
    UserConfig::SetRookieEventFeverModalLastShowTimestamp(static_cast<int>(timestamp));
    UserConfig::SetRookieEventFeverModalLastShowFeverCode(fever.event_fever_cd);
    UserConfig::SetRookieEventFeverModalLastShowFeverEndTimestamp(static_cast<int>(feverEndTimestamp));
}

// Any kind other than ScenarioEvent gets the rookie texts and package. The page action captures
// the event code and kind by value, because fever ends with this call, before a tap on the banner
// can come.
void ScenarioEventPromoteFeverModalController::Show(Fever fever, Api::EventUserStatus userStatus, Action closeEndAction,
                                                    EventKind eventKind)
{
    const bool isScenario = eventKind == EventKind::ScenarioEvent;
    Showing showing{.title =
                        languageManager->LocalizeText(isScenario ? "SCENARIO_EVENT_PROMOTE_FEVER_MODAL_TITLE"
                                                                 : "SCENARIO_EVENT_PROMOTE_FEVER_MODAL_ROOKIE_TITLE"),
                    .limitFormatKey = "SCENARIO_EVENT_PROMOTE_FEVER_MODAL_REMAINING_TIME_TEXT",
                    .epexegesisKey = isScenario ? "SCENARIO_EVENT_PROMOTE_FEVER_MODAL_EPEXEGESIS_TEXT"
                                                : "SCENARIO_EVENT_PROMOTE_FEVER_MODAL_ROOKIEE_PEXEGESIS_TEXT",
                    .feverText = fever.fever_text,
                    .feverEndTime = userStatus.fever_end_time,
                    .eventCd = fever.eventCd,
                    .package = isScenario ? Package::TextureScenarioEvent : Package::TextureRookieEvent,
                    .openEventPage = [code = fever.eventCd, eventKind] {
                        Navigation::ScenarioEventMypage::ChangeScene(code, eventKind);
                    }};
    StartRoutine(Setup(std::move(showing), std::move(closeEndAction)));
}

// Party events

Node PartyEventPromoteFeverModalController::Make()
{
    return MakeModal<PartyEventPromoteFeverModalController>();
}

// The same walk as for scenario events, over the party master and with the party log; only the
// accessors for code and type differ.
auto PartyEventPromoteFeverModalController::Check(std::int64_t nowTimestamp, const Api::PartyMst& partyMst,
                                                  const Api::PartyUserStatus& userStatus) -> std::optional<Fever>
{
    return FindDueFever<Api::PartyMst::PartyEvent, Fever>(
        partyMst.party_mst_list, nowTimestamp, userStatus.fever_cd, PartyLog(),
        [](const Fever& fever) { return fever.fever_cd; },
        [](const Fever& fever) { return fever.Type() == Fever::FeverType::Item; });
}

void PartyEventPromoteFeverModalController::SaveShowModalLog(const Fever& fever, std::int64_t timestamp,
                                                             std::int64_t feverEndTimestamp)
{
    UserConfig::SetPartyEventFeverModalLastShowTimestamp(static_cast<int>(timestamp));
    UserConfig::SetPartyEventFeverModalLastShowFeverCode(fever.fever_cd);
    UserConfig::SetPartyEventFeverModalLastShowFeverEndTimestamp(static_cast<int>(feverEndTimestamp));
}

void PartyEventPromoteFeverModalController::Show(Fever fever, Api::PartyUserStatus userStatus, Action closeEndAction)
{
    Showing showing{
        .title = languageManager->LocalizeText("PARTY_EVENT_PROMOTE_FEVER_MODAL_TITLE"),
        .limitFormatKey = "PARTY_EVENT_PROMOTE_FEVER_MODAL_REMAINING_TIME_TEXT",
        .epexegesisKey = "PARTY_EVENT_PROMOTE_FEVER_MODAL_EPEXEGESIS_TEXT",
        .feverText = fever.fever_text,
        .feverEndTime = userStatus.fever_end_time,
        .eventCd = fever.eventCd,
        .package = Package::TexturePartyEvent,
        .openEventPage = [code = fever.eventCd] { Navigation::PartyEventMypage::ChangeScene(code, {}, false); }};
    StartRoutine(Setup(std::move(showing), std::move(closeEndAction)));
}

// Collect events

Node CollectEventPromoteFeverModalController::Make()
{
    return MakeModal<CollectEventPromoteFeverModalController>();
}

// Here the user's fever code lies one level deeper, in fever_info, as does the end time that Show
// reads.
auto CollectEventPromoteFeverModalController::Check(std::int64_t nowTimestamp, const Api::CollectMst& collectMst,
                                                    const Api::CollectUserStatus& userStatus) -> std::optional<Fever>
{
    return FindDueFever<Api::CollectMst::CollectEvent, Fever>(
        collectMst.collect_mst_list, nowTimestamp, userStatus.fever_info.fever_cd, CollectLog(),
        [](const Fever& fever) { return fever.fever_cd; },
        [](const Fever& fever) { return fever.Type() == Fever::FeverType::Item; });
}

void CollectEventPromoteFeverModalController::SaveShowModalLog(const Fever& fever, std::int64_t timestamp,
                                                               std::int64_t feverEndTimestamp)
{
    UserConfig::SetCollectEventFeverModalLastShowTimestamp(static_cast<int>(timestamp));
    UserConfig::SetCollectEventFeverModalLastShowFeverCode(fever.fever_cd);
    UserConfig::SetCollectEventFeverModalLastShowFeverEndTimestamp(static_cast<int>(feverEndTimestamp));
}

void CollectEventPromoteFeverModalController::Show(Fever fever, Api::CollectUserStatus userStatus,
                                                   Action closeEndAction)
{
    using FeverType = Fever::FeverType;
    const FeverType type = fever.Type();
    // Minigame and item fevers share one title; a type that is neither of these nor a story gives
    // null, which becomes an empty title below.
    const char* titleKey = type == FeverType::Story ? "COLLECT_EVENT_PROMOTE_FEVER_MODAL_TITLE_STORY"
                           : type == FeverType::Minigame || type == FeverType::Item
                               ? "COLLECT_EVENT_PROMOTE_FEVER_MODAL_TITLE_MINIGAME"
                               : nullptr;
    // The epexegesis key stays unset here, and its empty default makes Setup hide that line.
    Showing showing{
        .title = titleKey ? languageManager->LocalizeText(titleKey) : std::string(),
        .limitFormatKey = "COLLECT_EVENT_PROMOTE_FEVER_MODAL_REMAINING_TIME_TEXT",
        .feverText = fever.fever_text,
        .feverEndTime = userStatus.fever_info.fever_end_time,
        .eventCd = fever.eventCd,
        .package = Package::TextureEventCollectEvent,
        .openEventPage = [code = fever.eventCd] { Navigation::CollectEventMypage::ChangeScene(code, false); }};
    StartRoutine(Setup(std::move(showing), std::move(closeEndAction)));
}

}

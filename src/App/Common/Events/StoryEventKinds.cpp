/*
 * Describes in tables how the scenario, rookie and archive events differ, so that shared code can
 * ask for a kind's or a type's entry instead of branching. For each kind, RequestsOf picks one
 * launcher per server call; the small By-templates adapt the request classes, whose arguments
 * vary, to one common function signature. The constant entries for kinds and types are built once
 * at start-up, and the three functions at the end look them up. Callers get pointers or references
 * to these constants, which last as long as the program.
 */
#include "App/Common/Events/StoryEventKinds.h"

#include "App/Common/Api/Request/ArchiveEventRequests.h"
#include "App/Common/Api/Request/RookieEventRequests.h"
#include "App/Common/Api/Request/ScenarioEventRequests.h"
#include "App/Common/User/UserConfig.h"

#include <array>

namespace App::Common::Events
{

namespace
{

using namespace Api;
using C = const StoryEventCall&;

/// Starts a request of class `R`, which stays the handle of its outcome.
template <class R, class Send>
StartedRequest Start(Send send)
{
    R request;
    // Sending comes first, then the request and its running routine go back together, so the
    // caller can wait for the one and ask the other how it went.
    Routine routine = send(request);
    return {request, std::move(routine)};
}

/// The event's type goes to the requests that take it: the scenario event's home page, partner change, story list
/// and bonus list.
template <class R, class... Args>
Routine Send(R& r, C c, Callbacks callbacks, const Args&... args)
{
    // Decided at compile time for each request class: the check only asks whether such a call
    // would compile, so it does not use up callbacks. A class whose Request gains a matching
    // overload with the event type starts to receive it without any change here, and one that
    // lacks it drops the type silently.
    if constexpr (requires { r.Request(args..., c.eventType, std::move(callbacks)); })
        return r.Request(args..., c.eventType, std::move(callbacks));
    else
        return r.Request(args..., std::move(callbacks));
}

// How each request is sent, by the arguments that it takes.

template <class R>
struct ByEvent
{
    // A static function without state, so that its address fits in a KindRow. The lambda may
    // capture by reference because Start calls it before returning.
    static StartedRequest Run(C c, Callbacks callbacks)
    {
        return Start<R>([&](R& r) { return Send(r, c, std::move(callbacks), c.eventCd); });
    }
};

template <class R>
struct ByRoute
{
    // Adds the route after the event code; Send puts the event type behind both where the class
    // takes it.
    static StartedRequest Run(C c, Callbacks callbacks)
    {
        return Start<R>([&](R& r) { return Send(r, c, std::move(callbacks), c.eventCd, c.eventRouteCd); });
    }
};

template <class R>
struct ByTicket
{
    // Calls the request directly and not through Send, so the event type is never offered to a
    // ticket request.
    static StartedRequest Run(C c, Callbacks callbacks)
    {
        return Start<R>([&](R& r) { return r.Request(c.eventCd, c.ticketCd, std::move(callbacks)); });
    }
};

template <class R>
struct Alone
{
    // Takes the call just to keep the common signature; nothing in it is sent.
    static StartedRequest Run(C /*c*/, Callbacks callbacks)
    {
        return Start<R>([&](R& r) { return r.Request(std::move(callbacks)); });
    }
};

template <class R>
struct CompleteMission
{
    static StartedRequest Run(C c, Callbacks callbacks)
    {
        return Start<R>([&](R& r) {
            // A route type in the call marks the mission as a route choice and is sent along;
            // without one it is a parameter mission. The optional is read only in the branch where
            // it is set.
            return c.routeType ? r.RequestRouteSelectMission(c.eventCd, c.missionCd, *c.routeType, std::move(callbacks))
                               : r.RequestParameterMission(c.eventCd, c.missionCd, std::move(callbacks));
        });
    }
};

/// One request for each kind, in the order of `EventKind`, all sent with the same arguments.
using KindRow = std::array<StartRequest, 3>;

// Row<ByEvent, S, R, A>[1] is the address of ByEvent<R>::Run. All three classes must accept the
// arguments of the chosen template, or the row does not compile.
template <template <class> class By, class Scenario, class Rookie, class Archive>
constexpr KindRow Row{&By<Scenario>::Run, &By<Rookie>::Run, &By<Archive>::Run};

// The kind serves directly as an index, and the array does not check it, so it has to be one of
// the three kinds. A further kind needs a larger KindRow and another class in each row below,
// besides its own entry and a case in FindStoryEventKind.
StoryEventRequests RequestsOf(EventKind kind)
{
    const auto k = static_cast<std::size_t>(kind);
    return {
        .mypage = Row<ByRoute, EventMypageRequest, RookieEventMypageRequest, ArchiveEventMypageRequest>[k],
        // The event home page enters every kind but the scenario event through the rookie entry.
        .entry = Row<ByEvent, EventUserEntryRequest, RookieUserEntryRequest, RookieUserEntryRequest>[k],
        .changePartner =
            Row<ByRoute, EventChangePartnerRequest, RookieChangePartnerRequest, ArchiveChangePartnerRequest>[k],
        .charaChange = Row<ByRoute, EventCharaChangeRequest, RookieCharaChangeRequest, ArchiveCharaChangeRequest>[k],
        .storyList = Row<ByRoute, EventStoryListRequest, RookieEventStoryListRequest, ArchiveEventStoryListRequest>[k],
        .mission = Row<ByRoute, EventMissionRequest, RookieEventMissionRequest, ArchiveEventMissionRequest>[k],
        .bonusList = Row<ByEvent, EventBonusListRequest, RookieEventBonusListRequest, ArchiveEventBonusListRequest>[k],
        .epilogueShop =
            Row<ByEvent, EventEpilogueShopRequest, RookieEventEpilogueShopRequest, ArchiveEventEpilogueShopRequest>[k],
        .minigameResult = Row<ByEvent, EventMinigameResultRequest, RookieEventMinigameResultRequest,
                              ArchiveEventMinigameResultRequest>[k],
        .storyComplete =
            Row<Alone, EventStoryCompleteRequest, RookieEventStoryCompleteRequest, ArchiveEventStoryCompleteRequest>[k],
        .storyValid = Row<ByTicket, EventStoryValidRequest, RookieStoryValidRequest, ArchiveStoryValidRequest>[k],
        .storyNextTicket =
            Row<ByEvent, EventStoryNextTicketRequest, RookieStoryNextTicketRequest, ArchiveStoryNextTicketRequest>[k],
        .storyCompleteTicket = Row<ByTicket, EventStoryCompleteTicketRequest, RookieStoryCompleteTicketRequest,
                                   ArchiveStoryCompleteTicketRequest>[k],
        .storyCompleteMission = Row<CompleteMission, EventStoryCompleteMissionRequest,
                                    RookieStoryCompleteMissionRequest, ArchiveStoryCompleteMissionRequest>[k],
        .bonusReceive =
            Row<ByEvent, EventBonusReceiveRequest, RookieBonusReceiveRequest, ArchiveBonusReceiveRequest>[k],
    };
}

/// Archive events speak as scenario events do.
const StoryEventTexts ScenarioTexts{.helpTitle = "SCENARIO_EVENT_MYPAGE_HELP_MODAL_TITLE",
                                    .pointsLabel = "MINIGAME_POINT_SCENARIO",
                                    .periodEndedMessage = "SCENARIO_EVENT_MYPAGE_PERIOD_END_AT_MESSAGE",
                                    .appealMission = "SCENARIO_EVENT_MYPAGE_APPEAL_MESSAGE_MISSION",
                                    .appealMissionClear = "SCENARIO_EVENT_MYPAGE_APPEAL_MESSAGE_MISSION_CLEAR",
                                    .lovePointLabel = "SCENARIO_EVENT_PROGRESS_MODAL_LOVE_POINT_TEXT",
                                    .feverInformation = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_INFOMATION_TEXT",
                                    .feverPointAttention = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_EMP_ATTENTION_TEXT",
                                    .feverPointText = "SCENARIO_EVENT_PROMOTE_FEVER_MODAL_EMP_TEXT"};

// The scenario and archive entries are initialised from this list, so it must stay above them:
// objects in one source file are initialised in the order of their definition. The fourth item is
// a pattern, not a plain code: "ed3eb" and "ed12eb" fit it, "edeb" does not.
const std::vector<std::string_view> ScenarioNextBonusPriority{"eapb", "easb", "eab", "ed[0-9]{1,}eb", "aeb", "lrb"};

// The one kind with a ranking, and also the entry that StoryEventKindOf falls back on, so a change
// here also reaches kinds without an entry.
const StoryEventKindInfo Scenario{
    .kind = EventKind::ScenarioEvent,
    .actions = StoryEventPlans::Scenario,
    .requests = RequestsOf(EventKind::ScenarioEvent),
    .texts = ScenarioTexts,
    .texturePackage = Package::TextureScenarioEvent,
    .minigameType = MinigameType::ScenarioEvent,
    .bannerCarouselType = 1,
    .parameterMissionGroupCd = "119",
    .nextBonusPriority = ScenarioNextBonusPriority,
    .hasRanking = true,
    .keepsCompleteResult = true,
    .partnerChangeRestartsTickets = true,
    .nextTicketNo = User::UserConfig::GetScenarioEventNextTicketNo,
    .setNextTicketNo = User::UserConfig::SetScenarioEventNextTicketNo,
};

// Uses the same stored next-ticket number as the scenario event, so setting it for one kind
// changes what the other reads. That keepsCompleteResult is false agrees with the ticket result's
// Save, which ignores this kind; the two have to change together.
const StoryEventKindInfo Rookie{
    .kind = EventKind::RookieEvent,
    .actions = StoryEventPlans::Rookie,
    .requests = RequestsOf(EventKind::RookieEvent),
    .texts = {.helpTitle = "SCENARIO_EVENT_MYPAGE_ROOKIE_HELP_MODAL_TITLE",
              .pointsLabel = "MINIGAME_POINT_ROOKIE",
              .periodEndedMessage = "SCENARIO_EVENT_MYPAGE_PERIOD_END_AT_MESSAGE_ROOKIE",
              .appealMission = "SCENARIO_EVENT_MYPAGE_ROOKIE_APPEAL_MESSAGE_MISSION",
              .appealMissionClear = "SCENARIO_EVENT_MYPAGE_ROOKIE_APPEAL_MESSAGE_MISSION_CLEAR",
              .lovePointLabel = "SCENARIO_EVENT_PROGRESS_MODAL_ROOKIE_LOVE_POINT_TEXT",
              .feverInformation = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_ROOKIE_INFOMATION_TEXT",
              .feverPointAttention = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_ROOKIE_EMP_ATTENTION_TEXT",
              .feverPointText = "SCENARIO_EVENT_PROMOTE_FEVER_MODAL_ROOKIE_EMP_TEXT"},
    .texturePackage = Package::TextureRookieEvent,
    .minigameType = MinigameType::RookieEvent,
    .bannerCarouselType = 3,
    .parameterMissionGroupCd = "9119",
    .nextBonusPriority = {"eapb", "easb", "eab", "ed[0-9]{1,}eb", "aeb", "pclear"},
    .hasRanking = false,
    .keepsCompleteResult = false,
    .partnerChangeRestartsTickets = false,
    .nextTicketNo = User::UserConfig::GetScenarioEventNextTicketNo,
    .setNextTicketNo = User::UserConfig::SetScenarioEventNextTicketNo,
};

// Shares texts, mission group and bonus priority with the scenario event, but keeps its
// next-ticket number in a setting of its own, so the progress of one does not disturb the other.
const StoryEventKindInfo Archive{
    .kind = EventKind::ArchiveEvent,
    .actions = StoryEventPlans::Archive,
    .requests = RequestsOf(EventKind::ArchiveEvent),
    .texts = ScenarioTexts,
    .texturePackage = Package::TextureArchiveEvent,
    .minigameType = MinigameType::ArchiveEvent,
    .bannerCarouselType = 5,
    .parameterMissionGroupCd = "119",
    .nextBonusPriority = ScenarioNextBonusPriority,
    .hasRanking = false,
    .keepsCompleteResult = true,
    .partnerChangeRestartsTickets = true,
    .nextTicketNo = User::UserConfig::GetArchiveEventNextTicketNo,
    .setNextTicketNo = User::UserConfig::SetArchiveEventNextTicketNo,
};

constexpr std::string_view NormalCaution = "SCENARIO_EVENT_CHANGE_PARTNER_COMFIRM_MODAL_CAUTION_TEXT";
constexpr std::string_view NormalTitleLine = "SCENARIO_EVENT_CHANGE_PARTNER_COMFIRM_MODAL_NORMAL_TEXT";
// Group events use this line as well as versus events, so a new key here changes both dialogs.
constexpr std::string_view VsTitleLine = "SCENARIO_EVENT_CHANGE_PARTNER_COMFIRM_MODAL_VS_TEXT";

/// The next-bonus texts of a type with its own first two; the other four are the same for every type that has any.
std::vector<std::string_view> NextBonusTexts(std::string_view premier, std::string_view sweet)
{
    // The order counts: the first two places belong to the event type, and the ranking text comes
    // last. The result has six texts, as many as the priority list of each kind has entries; the
    // partner type, which does not use this function, pairs two texts with a priority list of two.
    return {premier,
            sweet,
            "SCENARIO_EVENT_MYPAGE_NEXT_BONUS_EARLY_ALL_END_CLEAR",
            "SCENARIO_EVENT_MYPAGE_NEXT_BONUS_EARLY_DISTINCT_END_CLEAR",
            "SCENARIO_EVENT_MYPAGE_NEXT_BONUS_ALL_END_CLEAR",
            "SCENARIO_EVENT_MYPAGE_NEXT_BONUS_RANKING"};
}

// Normal must stay first, because StoryEventTypeOf falls back on the front entry. Fields that an
// entry leaves out keep their defaults: Birthday, for instance, names neither next-bonus texts nor
// a title line, and Group splits its pages by route without setting twoCharacters.
const std::vector<StoryEventTypeInfo> Types{
    {.type = EventType::Normal,
     .nextBonusTexts = NextBonusTexts("SCENARIO_EVENT_MYPAGE_NEXT_BONUS_EARLY_ALL_PREMIER_END_CLEAR",
                                      "SCENARIO_EVENT_MYPAGE_NEXT_BONUS_EARLY_ALL_SWEET_END_CLEAR"),
     .confirmTitleLine = NormalTitleLine,
     .confirmCaution = NormalCaution},
    {.type = EventType::Birthday, .confirmCaution = NormalCaution},
    {.type = EventType::Versus,
     // The versus list names its first text twice.
     .nextBonusTexts = NextBonusTexts("SCENARIO_EVENT_MYPAGE_NEXT_BONUS_VS_EARLY_ALL_END_CLEAR",
                                      "SCENARIO_EVENT_MYPAGE_NEXT_BONUS_VS_EARLY_ALL_END_CLEAR"),
     .confirmTitleLine = VsTitleLine,
     .confirmCaution = NormalCaution,
     .pagesPerRoute = true,
     .twoCharacters = true},
    {.type = EventType::Group,
     .nextBonusTexts = NextBonusTexts("SCENARIO_EVENT_MYPAGE_NEXT_BONUS_GROUP_EARLY_ALL_PREMIER_END_CLEAR",
                                      "SCENARIO_EVENT_MYPAGE_NEXT_BONUS_GROUP_EARLY_ALL_SWEET_END_CLEAR"),
     .confirmTitleLine = VsTitleLine,
     .confirmCaution = NormalCaution,
     .pagesPerRoute = true},
    {.type = EventType::Partner,
     .nextBonusTexts = {"SCENARIO_EVENT_MYPAGE_NEXT_BONUS_NEXT_BONUS_PARTNER_PARAMETER_CLEAR",
                        "SCENARIO_EVENT_MYPAGE_NEXT_BONUS_RANKING"},
     .nextBonusPriority = {"ppclear", "lrb"},
     .confirmTitleLine = NormalTitleLine,
     .confirmCaution = "SCENARIO_EVENT_CHANGE_PARTNER_COMFIRM_MODAL_PARTNER_CAUTION_TEXT",
     .perPartnerPoints = true},
};

}

const StoryEventKindInfo* FindStoryEventKind(EventKind kind)
{
    // Has no default case, so a compiler that checks switches over enums can point out a kind
    // added later. Until it has a case, such a value leaves the switch and gives null.
    switch (kind)
    {
    case EventKind::ScenarioEvent: return &Scenario;
    case EventKind::RookieEvent: return &Rookie;
    case EventKind::ArchiveEvent: return &Archive;
    }
    return nullptr;
}

// Never fails: a kind without an entry is treated as a scenario event. A caller that must tell the
// two apart needs FindStoryEventKind and its null.
const StoryEventKindInfo& StoryEventKindOf(EventKind kind)
{
    const StoryEventKindInfo* info = FindStoryEventKind(kind);
    return info ? *info : Scenario;
}

// The first entry of that type wins, and a type that is not listed, whatever its value, gets the
// Normal entry. The list is never empty, so front is valid.
const StoryEventTypeInfo& StoryEventTypeOf(EventType type)
{
    for (const StoryEventTypeInfo& info : Types)
        if (info.type == type)
            return info;
    return Types.front();
}

}

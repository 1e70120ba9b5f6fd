#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"
#include "App/Common/Api/Request/StoryEventPlans.h"
#include "App/Common/Api/Response/EventMst.h"
#include "App/Common/Api/Response/MinigameType.h"
#include "App/Common/Const/EventKind.h"
#include "App/Common/ResourceDataRequest/Package.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the three kinds of story event, and the five types of event, do differently. The screens that serve them all
/// are one implementation each and read their differences here, never from a copy per kind.
namespace App::Common::Events
{

using EventType = Api::EventMst::ScenarioEvent::EventType;

/// The arguments of a story event's requests; each request takes those that it needs.
struct StoryEventCall
{
    std::string eventCd;
    std::string eventRouteCd;
    EventType eventType = EventType::Normal;
    std::string ticketCd;
    std::string missionCd;
    /// A route selection names its route; a parameter mission none.
    std::optional<std::string> routeType;
};

/// A request of the kind, already under way: await `routine`, then ask `request` how it went.
struct StartedRequest
{
    Api::AbstractApiRequestBase request;
    Routine routine;
};

using StartRequest = StartedRequest (*)(const StoryEventCall& call, Api::Callbacks callbacks);

/// The requests of one kind, by what the screen does.
struct StoryEventRequests
{
    StartRequest mypage, entry, changePartner, charaChange, storyList, mission, bonusList, epilogueShop, minigameResult,
        storyComplete, storyValid, storyNextTicket, storyCompleteTicket, storyCompleteMission, bonusReceive;
};

/// The texts of one kind; archive events use most of the scenario event's.
struct StoryEventTexts
{
    std::string_view helpTitle, pointsLabel, periodEndedMessage, appealMission, appealMissionClear, lovePointLabel,
        feverInformation, feverPointAttention, feverPointText;
};

struct StoryEventKindInfo
{
    EventKind kind;
    /// The actions of the kind, also for reading their records:
    /// `api->Get<Api::EventStoryList>(info.actions.storyList)`.
    const Api::StoryEventPlans::EventKind& actions;
    StoryEventRequests requests;
    StoryEventTexts texts;
    Package texturePackage;
    Api::MinigameType minigameType;
    /// The banner carousel's filter on the event home page, as the banner list numbers it.
    int bannerCarouselType;
    /// The mission group of a parameter mission.
    std::string_view parameterMissionGroupCd;
    /// The next-bonus line's bonus types, tried in this order.
    std::vector<std::string_view> nextBonusPriority;
    bool hasRanking;
    /// Whether a finished story's result waits for its mission in the preferences.
    bool keepsCompleteResult;
    /// Whether choosing a partner starts the chapter list at its first ticket again.
    bool partnerChangeRestartsTickets;
    /// Scenario and rookie events share one preference for the next ticket.
    int (*nextTicketNo)();
    void (*setNextTicketNo)(int number);
};

/// Null outside the enumeration.
const StoryEventKindInfo* FindStoryEventKind(EventKind kind);
/// The scenario event's row stands in for a value outside the enumeration.
const StoryEventKindInfo& StoryEventKindOf(EventKind kind);

struct StoryEventTypeInfo
{
    EventType type;
    /// The next-bonus line's texts, at the positions of the kind's bonus types; empty where the type has none.
    std::vector<std::string_view> nextBonusTexts;
    /// Replaces the kind's bonus types, when not empty.
    std::vector<std::string_view> nextBonusPriority;
    /// The partner change confirmation's title line; empty where the content keeps its own.
    std::string_view confirmTitleLine;
    std::string_view confirmCaution;
    /// Characters of route type "b" stand for their route on the partner pages.
    bool pagesPerRoute;
    /// The partner pages show two characters.
    bool twoCharacters;
    /// The event keeps points per partner, without a chapter progress line.
    bool perPartnerPoints;
};

/// The Normal type's row stands in for a value outside the enumeration.
const StoryEventTypeInfo& StoryEventTypeOf(EventType type);

}

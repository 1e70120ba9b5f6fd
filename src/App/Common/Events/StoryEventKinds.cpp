#include "App/Common/Events/StoryEventKinds.h"

#include "App/Common/Api/Request/ArchiveEventRequests.h"
#include "App/Common/Api/Request/RookieEventRequests.h"
#include "App/Common/Api/Request/ScenarioEventRequests.h"
#include "App/Common/User/UserConfig.h"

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
    Routine routine = send(request);
    return {request, std::move(routine)};
}

// The requests whose arguments are the same for every kind.
template <class R>
StartedRequest ByEvent(C c, Callbacks callbacks)
{
    return Start<R>([&](R& r) { return r.Request(c.eventCd, std::move(callbacks)); });
}

template <class R>
StartedRequest ByRoute(C c, Callbacks callbacks)
{
    return Start<R>([&](R& r) { return r.Request(c.eventCd, c.eventRouteCd, std::move(callbacks)); });
}

template <class R>
StartedRequest ByRouteAndType(C c, Callbacks callbacks)
{
    return Start<R>([&](R& r) { return r.Request(c.eventCd, c.eventRouteCd, c.eventType, std::move(callbacks)); });
}

template <class R>
StartedRequest ByTicket(C c, Callbacks callbacks)
{
    return Start<R>([&](R& r) { return r.Request(c.eventCd, c.ticketCd, std::move(callbacks)); });
}

template <class R>
StartedRequest Alone(C /*c*/, Callbacks callbacks)
{
    return Start<R>([&](R& r) { return r.Request(std::move(callbacks)); });
}

template <class R>
StartedRequest CompleteMission(C c, Callbacks callbacks)
{
    return Start<R>([&](R& r) {
        return c.routeType ? r.RequestRouteSelectMission(c.eventCd, c.missionCd, *c.routeType, std::move(callbacks))
                           : r.RequestParameterMission(c.eventCd, c.missionCd, std::move(callbacks));
    });
}

StartedRequest ScenarioBonusList(C c, Callbacks callbacks)
{
    return Start<EventBonusListRequest>(
        [&](EventBonusListRequest& r) { return r.Request(c.eventCd, c.eventType, std::move(callbacks)); });
}

const StoryEventKindInfo Scenario{
    .kind = EventKind::ScenarioEvent,
    .actions = StoryEventPlans::Scenario,
    .requests = {.mypage = ByRouteAndType<EventMypageRequest>,
                 .entry = ByEvent<EventUserEntryRequest>,
                 .changePartner = ByRouteAndType<EventChangePartnerRequest>,
                 .charaChange = ByRoute<EventCharaChangeRequest>,
                 .storyList = ByRouteAndType<EventStoryListRequest>,
                 .mission = ByRoute<EventMissionRequest>,
                 .bonusList = ScenarioBonusList,
                 .epilogueShop = ByEvent<EventEpilogueShopRequest>,
                 .minigameResult = ByEvent<EventMinigameResultRequest>,
                 .storyComplete = Alone<EventStoryCompleteRequest>,
                 .storyValid = ByTicket<EventStoryValidRequest>,
                 .storyNextTicket = ByEvent<EventStoryNextTicketRequest>,
                 .storyCompleteTicket = ByTicket<EventStoryCompleteTicketRequest>,
                 .storyCompleteMission = CompleteMission<EventStoryCompleteMissionRequest>,
                 .bonusReceive = ByEvent<EventBonusReceiveRequest>},
    .texts = {.helpTitle = "SCENARIO_EVENT_MYPAGE_HELP_MODAL_TITLE",
              .pointsLabel = "MINIGAME_POINT_SCENARIO",
              .periodEndedMessage = "SCENARIO_EVENT_MYPAGE_PERIOD_END_AT_MESSAGE",
              .appealMission = "SCENARIO_EVENT_MYPAGE_APPEAL_MESSAGE_MISSION",
              .appealMissionClear = "SCENARIO_EVENT_MYPAGE_APPEAL_MESSAGE_MISSION_CLEAR",
              .lovePointLabel = "SCENARIO_EVENT_PROGRESS_MODAL_LOVE_POINT_TEXT",
              .feverInformation = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_INFOMATION_TEXT",
              .feverPointAttention = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_EMP_ATTENTION_TEXT",
              .feverPointText = "SCENARIO_EVENT_PROMOTE_FEVER_MODAL_EMP_TEXT"},
    .texturePackage = Package::TextureScenarioEvent,
    .minigameType = MinigameType::ScenarioEvent,
    .bannerCarouselType = 1,
    .parameterMissionGroupCd = "119",
    .nextBonusPriority = {"eapb", "easb", "eab", "ed[0-9]{1,}eb", "aeb", "lrb"},
    .hasRanking = true,
    .keepsCompleteResult = true,
    .partnerChangeRestartsTickets = true,
    .nextTicketNo = User::UserConfig::GetScenarioEventNextTicketNo,
    .setNextTicketNo = User::UserConfig::SetScenarioEventNextTicketNo,
};

const StoryEventKindInfo Rookie{
    .kind = EventKind::RookieEvent,
    .actions = StoryEventPlans::Rookie,
    .requests = {.mypage = ByRoute<RookieEventMypageRequest>,
                 .entry = ByEvent<RookieUserEntryRequest>,
                 .changePartner = ByRoute<RookieChangePartnerRequest>,
                 .charaChange = ByRoute<RookieCharaChangeRequest>,
                 .storyList = ByRoute<RookieEventStoryListRequest>,
                 .mission = ByRoute<RookieEventMissionRequest>,
                 .bonusList = ByEvent<RookieEventBonusListRequest>,
                 .epilogueShop = ByEvent<RookieEventEpilogueShopRequest>,
                 .minigameResult = ByEvent<RookieEventMinigameResultRequest>,
                 .storyComplete = Alone<RookieEventStoryCompleteRequest>,
                 .storyValid = ByTicket<RookieStoryValidRequest>,
                 .storyNextTicket = ByEvent<RookieStoryNextTicketRequest>,
                 .storyCompleteTicket = ByTicket<RookieStoryCompleteTicketRequest>,
                 .storyCompleteMission = CompleteMission<RookieStoryCompleteMissionRequest>,
                 .bonusReceive = ByEvent<RookieBonusReceiveRequest>},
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

const StoryEventKindInfo Archive{
    .kind = EventKind::ArchiveEvent,
    .actions = StoryEventPlans::Archive,
    .requests = {.mypage = ByRoute<ArchiveEventMypageRequest>,
                 // The event home page enters every kind but the scenario event through the rookie entry.
                 .entry = ByEvent<RookieUserEntryRequest>,
                 .changePartner = ByRoute<ArchiveChangePartnerRequest>,
                 .charaChange = ByRoute<ArchiveCharaChangeRequest>,
                 .storyList = ByRoute<ArchiveEventStoryListRequest>,
                 .mission = ByRoute<ArchiveEventMissionRequest>,
                 .bonusList = ByEvent<ArchiveEventBonusListRequest>,
                 .epilogueShop = ByEvent<ArchiveEventEpilogueShopRequest>,
                 .minigameResult = ByEvent<ArchiveEventMinigameResultRequest>,
                 .storyComplete = Alone<ArchiveEventStoryCompleteRequest>,
                 .storyValid = ByTicket<ArchiveStoryValidRequest>,
                 .storyNextTicket = ByEvent<ArchiveStoryNextTicketRequest>,
                 .storyCompleteTicket = ByTicket<ArchiveStoryCompleteTicketRequest>,
                 .storyCompleteMission = CompleteMission<ArchiveStoryCompleteMissionRequest>,
                 .bonusReceive = ByEvent<ArchiveBonusReceiveRequest>},
    .texts = {.helpTitle = "SCENARIO_EVENT_MYPAGE_HELP_MODAL_TITLE",
              .pointsLabel = "MINIGAME_POINT_SCENARIO",
              .periodEndedMessage = "SCENARIO_EVENT_MYPAGE_PERIOD_END_AT_MESSAGE",
              .appealMission = "SCENARIO_EVENT_MYPAGE_APPEAL_MESSAGE_MISSION",
              .appealMissionClear = "SCENARIO_EVENT_MYPAGE_APPEAL_MESSAGE_MISSION_CLEAR",
              .lovePointLabel = "SCENARIO_EVENT_PROGRESS_MODAL_LOVE_POINT_TEXT",
              .feverInformation = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_INFOMATION_TEXT",
              .feverPointAttention = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_EMP_ATTENTION_TEXT",
              .feverPointText = "SCENARIO_EVENT_PROMOTE_FEVER_MODAL_EMP_TEXT"},
    .texturePackage = Package::TextureArchiveEvent,
    .minigameType = MinigameType::ArchiveEvent,
    .bannerCarouselType = 5,
    .parameterMissionGroupCd = "119",
    .nextBonusPriority = {"eapb", "easb", "eab", "ed[0-9]{1,}eb", "aeb", "lrb"},
    .hasRanking = false,
    .keepsCompleteResult = true,
    .partnerChangeRestartsTickets = true,
    .nextTicketNo = User::UserConfig::GetArchiveEventNextTicketNo,
    .setNextTicketNo = User::UserConfig::SetArchiveEventNextTicketNo,
};

constexpr std::string_view NormalCaution = "SCENARIO_EVENT_CHANGE_PARTNER_COMFIRM_MODAL_CAUTION_TEXT";
constexpr std::string_view NormalTitleLine = "SCENARIO_EVENT_CHANGE_PARTNER_COMFIRM_MODAL_NORMAL_TEXT";
constexpr std::string_view VsTitleLine = "SCENARIO_EVENT_CHANGE_PARTNER_COMFIRM_MODAL_VS_TEXT";

/// The next-bonus texts of a type with its own first two; the other four are the same for every type that has any.
std::vector<std::string_view> NextBonusTexts(std::string_view premier, std::string_view sweet)
{
    return {premier,
            sweet,
            "SCENARIO_EVENT_MYPAGE_NEXT_BONUS_EARLY_ALL_END_CLEAR",
            "SCENARIO_EVENT_MYPAGE_NEXT_BONUS_EARLY_DISTINCT_END_CLEAR",
            "SCENARIO_EVENT_MYPAGE_NEXT_BONUS_ALL_END_CLEAR",
            "SCENARIO_EVENT_MYPAGE_NEXT_BONUS_RANKING"};
}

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
    switch (kind)
    {
    case EventKind::ScenarioEvent: return &Scenario;
    case EventKind::RookieEvent: return &Rookie;
    case EventKind::ArchiveEvent: return &Archive;
    }
    return nullptr;
}

const StoryEventKindInfo& StoryEventKindOf(EventKind kind)
{
    const StoryEventKindInfo* info = FindStoryEventKind(kind);
    return info ? *info : Scenario;
}

const StoryEventTypeInfo& StoryEventTypeOf(EventType type)
{
    for (const StoryEventTypeInfo& info : Types)
        if (info.type == type)
            return info;
    return Types.front();
}

}

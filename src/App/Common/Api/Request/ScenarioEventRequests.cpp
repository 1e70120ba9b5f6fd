#include "App/Common/Api/Request/ScenarioEventRequests.h"

#include "App/Common/Api/Request/Shorthand.h"
#include "App/Common/Api/Request/StoryEventPlans.h"

namespace App::Common::Api
{

namespace
{

namespace Plans = StoryEventPlans;

/// What a partner event adds to a load.
std::vector<UserCall> PartnerStatus(EventType eventType, const std::string& eventCd)
{
    return {When(eventType == EventType::Partner, {U::EventRankingPartnerStatus, {{"event_cd", eventCd}}})};
}

}

Routine EventStoryListRequest::Request(const std::string& eventCd, const std::string& eventRouteCd, EventType eventType,
                                       Callbacks callbacks)
{
    return Send(Plans::StoryList(Plans::Scenario, eventCd, eventRouteCd, eventType != EventType::Partner),
                std::move(callbacks));
}

Routine EventMypageRequest::Request(const std::string& eventCd, const std::string& eventRouteCd, EventType eventType,
                                    Callbacks callbacks)
{
    return Send(Plans::Mypage(Plans::Scenario, eventCd, eventRouteCd, PartnerStatus(eventType, eventCd)),
                std::move(callbacks));
}

Routine EventStatusRequest::Request(const std::string& eventCd, Callbacks callbacks, const EventMst* scenarioMst)
{
    return Send({.master = scenarioMst ? std::vector<MasterCall>{} : std::vector<MasterCall>{M::Event},
                 .forced = {U::UserStatus, {U::EventUserStatus, {{"event_cd", eventCd}}}}},
                std::move(callbacks));
}

Routine EventMissionRequest::Request(const std::string& eventCd, const std::string& eventRouteCd, Callbacks callbacks)
{
    return Send(Plans::Mission(Plans::Scenario, eventCd, eventRouteCd), std::move(callbacks));
}

Routine EventBonusListRequest::Request(const std::string& eventCd, EventType eventType, Callbacks callbacks)
{
    return Send(Plans::BonusList(Plans::Scenario, eventCd, PartnerStatus(eventType, eventCd)), std::move(callbacks));
}

Routine EventEpilogueShopRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send(Plans::EpilogueShop(Plans::Scenario, eventCd), std::move(callbacks));
}

Routine EventMinigameResultRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send(Plans::MinigameResult(Plans::Scenario, eventCd), std::move(callbacks));
}

Routine EventRankingRequest::Request(const std::string& eventCd, EventType eventType, int dataCount,
                                     Callbacks callbacks)
{
    return Send(
        {.master = {M::Card, M::Title},
         .user = {{U::EventUserStatus, {{"event_cd", eventCd}}},
                  {U::EventRankingList, {{"event_cd", eventCd}, {"limit", dataCount}}},
                  When(eventType == EventType::Partner, {U::EventRankingPartnerStatus, {{"event_cd", eventCd}}})}},
        std::move(callbacks));
}

Routine EventRankingCharaDetailRequest::Request(const std::string& eventCd, const std::string& eventCharaCd,
                                                EventType /*eventType*/, int dataCount, Callbacks callbacks)
{
    return Send({.master = {M::Card, M::Chara, M::Title},
                 .user = {{U::EventRankingPartnerList,
                           {{"event_cd", eventCd}, {"limit", dataCount}, {"event_chara_cd", eventCharaCd}}},
                          {U::EventRankingPartnerStatus, {{"event_cd", eventCd}}}}},
                std::move(callbacks));
}

Routine EventItemUseRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Item}, .forced = {U::UserStatus, U::UserEventStatus, U::ItemList}},
                std::move(callbacks));
}

Routine EventStoryCompleteRequest::Request(Callbacks callbacks)
{
    return Send(Plans::StoryComplete(Plans::Scenario), std::move(callbacks));
}

Routine EventFriendListRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.master = {M::Avatar}, .user = {{U::EventFriendList, {{"event_cd", eventCd}}}}, .codes = {"3001"}},
                std::move(callbacks));
}

Routine EventFriendReserveRequest::Request(const std::string& eventCd, const std::string& friendSearchCode,
                                           const std::string& avatarItemCd, Callbacks callbacks)
{
    return Send({.user = {{U::EventFriendReserve,
                           {{"event_cd", eventCd},
                            {"friend_search_code", friendSearchCode},
                            {"avatar_item_cd", avatarItemCd}}}},
                 .codes = {"0802", "1801"}},
                std::move(callbacks));
}

Routine EventStoryValidRequest::Request(const std::string& eventCd, const std::string& ticketCd, Callbacks callbacks)
{
    return Send(Plans::StoryValid(Plans::Scenario, eventCd, ticketCd), std::move(callbacks));
}

Routine EventStoryNextTicketRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send(Plans::StoryNextTicket(Plans::Scenario, eventCd), std::move(callbacks));
}

Routine EventStoryCompleteTicketRequest::Request(const std::string& eventCd, const std::string& ticketCd,
                                                 Callbacks callbacks)
{
    return Send(Plans::StoryCompleteTicket(Plans::Scenario, eventCd, ticketCd), std::move(callbacks));
}

Routine EventStoryCompleteMissionRequest::RequestParameterMission(const std::string& eventCd,
                                                                  const std::string& missionCd, Callbacks callbacks)
{
    return Send(Plans::StoryCompleteMission(Plans::Scenario, eventCd, missionCd), std::move(callbacks));
}

Routine EventStoryCompleteMissionRequest::RequestRouteSelectMission(const std::string& eventCd,
                                                                    const std::string& missionCd,
                                                                    const std::string& routeType, Callbacks callbacks)
{
    return Send(Plans::StoryCompleteMission(Plans::Scenario, eventCd, missionCd, routeType), std::move(callbacks));
}

Routine EventCharaChangeRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                         Callbacks callbacks)
{
    return Send(Plans::CharaChange(Plans::Scenario, eventCd, eventRouteCd), std::move(callbacks));
}

Routine EventUserEntryRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.forced = {{U::EventUserEntry, {{"event_cd", eventCd}}}, U::UserEventStatus}, .codes = {"3001"}},
                std::move(callbacks));
}

Routine EventChangePartnerRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                           EventType eventType, Callbacks callbacks)
{
    return Send(Plans::ChangePartner(Plans::Scenario, eventCd, eventRouteCd, PartnerStatus(eventType, eventCd)),
                std::move(callbacks));
}

Routine EventBonusReceiveRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.forced = {{U::EventBonusReceive, {{"event_cd", eventCd}, {"scene_type", "itemuse"}}},
                            {U::EventUserStatus, {{"event_cd", eventCd}}},
                            {U::EventBonusSpecialitem, {{"event_cd", eventCd}}}}},
                std::move(callbacks));
}

}

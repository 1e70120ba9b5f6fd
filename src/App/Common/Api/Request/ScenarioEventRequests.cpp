#include "App/Common/Api/Request/ScenarioEventRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

Routine EventStoryListRequest::Request(const std::string& eventCd, const std::string& eventRouteCd, EventType eventType,
                                       Callbacks callbacks)
{
    return Send({.master = {M::Event, M::Voice, M::Chara, M::StorySpecial},
                 .user = {{U::EventStoryList, {{"event_cd", eventCd}, {"event_route_cd", eventRouteCd}}},
                          {U::EventStoryNextTicket, {{"event_cd", eventCd}}},
                          When(eventType != EventType::Partner, {U::EventEpilogueGet, {{"event_cd", eventCd}}})},
                 .codes = {"3001"},
                 .succeedOnce = true},
                std::move(callbacks));
}

Routine EventMypageRequest::Request(const std::string& eventCd, const std::string& eventRouteCd, EventType eventType,
                                    Callbacks callbacks)
{
    return Send(
        {.master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Still, M::Title, M::Present,
                    M::Voice, M::CardSkill, M::Still},
         .forced = {{U::EventStoryList, {{"event_cd", eventCd}, {"event_route_cd", eventRouteCd}}},
                    {U::EventBonusReceive, {{"event_cd", eventCd}, {"scene_type", "mypage"}}},
                    {U::EventBonusSpecialitem, {{"event_cd", eventCd}}},
                    U::BannerList,
                    U::UserEventStatus,
                    When(eventType == EventType::Partner, {U::EventRankingPartnerStatus, {{"event_cd", eventCd}}})}},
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
    return Send({.master = {M::Event, M::Voice},
                 .user = {{U::EventStoryList, {{"event_cd", eventCd}, {"event_route_cd", eventRouteCd}}},
                          {U::EventStoryNextTicket, {{"event_cd", eventCd}}}},
                 .codes = {"3001"}},
                std::move(callbacks));
}

Routine EventBonusListRequest::Request(const std::string& eventCd, EventType eventType, Callbacks callbacks)
{
    return Send(
        {.master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Still, M::Title},
         .user = {U::StoryListSpecial,
                  U::LetterList,
                  {U::EventBonusSpecialitem, {{"event_cd", eventCd}}},
                  When(eventType == EventType::Partner, {U::EventRankingPartnerStatus, {{"event_cd", eventCd}}})}},
        std::move(callbacks));
}

Routine EventEpilogueShopRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Still, M::Title,
                            M::Present, M::Still},
                 .user = {{U::EventEpilogueGet, {{"event_cd", eventCd}}}},
                 .codes = {"3001"}},
                std::move(callbacks));
}

Routine EventMinigameResultRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Commu,
                            M::Still, M::Title},
                 .user = {U::CardList,
                          U::UserStatus,
                          {U::EventBonusReceive, {{"event_cd", eventCd}, {"scene_type", "result"}}},
                          {U::EventStoryNextTicket, {{"event_cd", eventCd}}}}},
                std::move(callbacks));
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
    return Send({.master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Voice,
                            M::Commu, M::Still, M::Title}},
                std::move(callbacks));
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
    return Send({.user = {{U::EventStoryValid, {{"event_cd", eventCd}, {"ticket_cd", ticketCd}}}}},
                std::move(callbacks));
}

Routine EventStoryNextTicketRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.user = {{U::EventStoryNextTicket, {{"event_cd", eventCd}}}}}, std::move(callbacks));
}

Routine EventStoryCompleteTicketRequest::Request(const std::string& eventCd, const std::string& ticketCd,
                                                 Callbacks callbacks)
{
    return Send(
        {.user = {{U::EventStoryCompleteTicket, {{"event_cd", eventCd}, {"ticket_cd", ticketCd}}}}, .codes = {"3001"}},
        std::move(callbacks));
}

Routine EventStoryCompleteMissionRequest::RequestParameterMission(const std::string& eventCd,
                                                                  const std::string& missionCd, Callbacks callbacks)
{
    return Send({.user = {{U::EventStoryCompleteMission, {{"event_cd", eventCd}, {"mission_cd", missionCd}}}},
                 .codes = {"3001"}},
                std::move(callbacks));
}

Routine EventStoryCompleteMissionRequest::RequestRouteSelectMission(const std::string& eventCd,
                                                                    const std::string& missionCd,
                                                                    const std::string& routeType, Callbacks callbacks)
{
    return Send({.user = {{U::EventStoryCompleteMission,
                           {{"event_cd", eventCd}, {"mission_cd", missionCd}, {"route_type", routeType}}}},
                 .codes = {"3001"}},
                std::move(callbacks));
}

Routine EventCharaChangeRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                         Callbacks callbacks)
{
    return Send({.user = {{U::EventCharaChange, {{"event_cd", eventCd}, {"event_route_cd", eventRouteCd}}}},
                 .codes = {"3001", "3004", "3005"}},
                std::move(callbacks));
}

Routine EventUserEntryRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.forced = {{U::EventUserEntry, {{"event_cd", eventCd}}}, U::UserEventStatus}, .codes = {"3001"}},
                std::move(callbacks));
}

Routine EventChangePartnerRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                           EventType eventType, Callbacks callbacks)
{
    return Send(
        {.master = {M::Item, M::Avatar, M::Card, M::CardSkill, M::Chara},
         .user = {{U::EventStoryList, {{"event_cd", eventCd}, {"event_route_cd", eventRouteCd}}},
                  When(eventType == EventType::Partner, {U::EventRankingPartnerStatus, {{"event_cd", eventCd}}})},
         .succeedOnce = true},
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

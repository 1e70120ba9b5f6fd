#include "App/Common/Api/Request/RookieEventRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

Routine RookieEventStatusRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.master = {M::Rookie},
                 .user = {U::UserStatus, {U::RookieUserStatus, {{"event_cd", eventCd}}}, U::UserEventStatus}},
                std::move(callbacks));
}

Routine RookieEventMypageRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                          Callbacks callbacks)
{
    return Send({.master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Still, M::Title,
                            M::Present, M::Voice, M::CardSkill, M::Still},
                 .forced = {{U::RookieStoryList, {{"event_cd", eventCd}, {"event_route_cd", eventRouteCd}}},
                            {U::RookieBonusReceive, {{"event_cd", eventCd}, {"scene_type", "mypage"}}},
                            {U::RookieBonusSpecialitem, {{"event_cd", eventCd}}},
                            U::BannerList,
                            U::UserEventStatus}},
                std::move(callbacks));
}

Routine RookieEventStoryListRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                             Callbacks callbacks)
{
    return Send({.master = {M::Event, M::Voice, M::Chara, M::StorySpecial},
                 .user = {{U::RookieStoryList, {{"event_cd", eventCd}, {"event_route_cd", eventRouteCd}}},
                          {U::RookieStoryNextTicket, {{"event_cd", eventCd}}},
                          {U::RookieEpilogueGet, {{"event_cd", eventCd}}}},
                 .codes = {"3001"},
                 .succeedOnce = true},
                std::move(callbacks));
}

Routine RookieEventMissionRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                           Callbacks callbacks)
{
    return Send({.master = {M::Event, M::Voice},
                 .user = {{U::RookieStoryList, {{"event_cd", eventCd}, {"event_route_cd", eventRouteCd}}},
                          {U::RookieStoryNextTicket, {{"event_cd", eventCd}}}},
                 .codes = {"3001"}},
                std::move(callbacks));
}

Routine RookieEventBonusListRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send(
        {.master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Still, M::Title},
         .user = {U::StoryListSpecial, U::LetterList, {U::RookieBonusSpecialitem, {{"event_cd", eventCd}}}}},
        std::move(callbacks));
}

Routine RookieEventEpilogueShopRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Still, M::Title,
                            M::Present, M::Still},
                 .user = {{U::RookieEpilogueGet, {{"event_cd", eventCd}}}},
                 .codes = {"3001"}},
                std::move(callbacks));
}

Routine RookieEventMinigameResultRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Commu,
                            M::Still, M::Title},
                 .user = {U::CardList,
                          U::UserStatus,
                          {U::RookieBonusReceive, {{"event_cd", eventCd}, {"scene_type", "result"}}},
                          {U::RookieStoryNextTicket, {{"event_cd", eventCd}}}}},
                std::move(callbacks));
}

Routine RookieEventStoryCompleteRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Voice,
                            M::Still, M::Title}},
                std::move(callbacks));
}

Routine RookieStoryValidRequest::Request(const std::string& eventCd, const std::string& ticketCd, Callbacks callbacks)
{
    return Send({.user = {{U::RookieStoryValid, {{"event_cd", eventCd}, {"ticket_cd", ticketCd}}}}},
                std::move(callbacks));
}

Routine RookieStoryNextTicketRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.user = {{U::RookieStoryNextTicket, {{"event_cd", eventCd}}}}}, std::move(callbacks));
}

Routine RookieStoryCompleteTicketRequest::Request(const std::string& eventCd, const std::string& ticketCd,
                                                  Callbacks callbacks)
{
    return Send(
        {.user = {{U::RookieStoryCompleteTicket, {{"event_cd", eventCd}, {"ticket_cd", ticketCd}}}}, .codes = {"3001"}},
        std::move(callbacks));
}

Routine RookieStoryCompleteMissionRequest::RequestParameterMission(const std::string& eventCd,
                                                                   const std::string& missionCd, Callbacks callbacks)
{
    return Send({.user = {{U::RookieStoryCompleteMission, {{"event_cd", eventCd}, {"mission_cd", missionCd}}}},
                 .codes = {"3001"}},
                std::move(callbacks));
}

Routine RookieStoryCompleteMissionRequest::RequestRouteSelectMission(const std::string& eventCd,
                                                                     const std::string& missionCd,
                                                                     const std::string& routeType, Callbacks callbacks)
{
    return Send({.user = {{U::RookieStoryCompleteMission,
                           {{"event_cd", eventCd}, {"mission_cd", missionCd}, {"route_type", routeType}}}},
                 .codes = {"3001"}},
                std::move(callbacks));
}

Routine RookieCharaChangeRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                          Callbacks callbacks)
{
    return Send({.user = {{U::RookieCharaChange, {{"event_cd", eventCd}, {"event_route_cd", eventRouteCd}}}},
                 .codes = {"3501", "3503", "3504"}},
                std::move(callbacks));
}

Routine RookieUserEntryRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.forced = {{U::RookieUserEntry, {{"event_cd", eventCd}}}, U::ItemList}, .codes = {"3501"}},
                std::move(callbacks));
}

Routine RookieChangePartnerRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                            Callbacks callbacks)
{
    return Send({.master = {M::Item, M::Avatar, M::Card, M::CardSkill, M::Chara},
                 .user = {{U::RookieStoryList, {{"event_cd", eventCd}, {"event_route_cd", eventRouteCd}}}},
                 .succeedOnce = true},
                std::move(callbacks));
}

Routine RookieBonusReceiveRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.forced = {{U::RookieBonusReceive, {{"event_cd", eventCd}, {"scene_type", "itemuse"}}},
                            {U::RookieUserStatus, {{"event_cd", eventCd}}}}},
                std::move(callbacks));
}

}

#include "App/Common/Api/Request/RookieEventRequests.h"

#include "App/Common/Api/Request/Shorthand.h"
#include "App/Common/Api/Request/StoryEventPlans.h"

namespace App::Common::Api
{

namespace Plans = StoryEventPlans;

Routine RookieEventStatusRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.master = {M::Rookie},
                 .user = {U::UserStatus, {U::RookieUserStatus, {{"event_cd", eventCd}}}, U::UserEventStatus}},
                std::move(callbacks));
}

Routine RookieEventMypageRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                          Callbacks callbacks)
{
    return Send(Plans::Mypage(Plans::Rookie, eventCd, eventRouteCd), std::move(callbacks));
}

Routine RookieEventStoryListRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                             Callbacks callbacks)
{
    return Send(Plans::StoryList(Plans::Rookie, eventCd, eventRouteCd), std::move(callbacks));
}

Routine RookieEventMissionRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                           Callbacks callbacks)
{
    return Send(Plans::Mission(Plans::Rookie, eventCd, eventRouteCd), std::move(callbacks));
}

Routine RookieEventBonusListRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send(Plans::BonusList(Plans::Rookie, eventCd), std::move(callbacks));
}

Routine RookieEventEpilogueShopRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send(Plans::EpilogueShop(Plans::Rookie, eventCd), std::move(callbacks));
}

Routine RookieEventMinigameResultRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send(Plans::MinigameResult(Plans::Rookie, eventCd), std::move(callbacks));
}

Routine RookieEventStoryCompleteRequest::Request(Callbacks callbacks)
{
    return Send(Plans::StoryComplete(Plans::Rookie), std::move(callbacks));
}

Routine RookieStoryValidRequest::Request(const std::string& eventCd, const std::string& ticketCd, Callbacks callbacks)
{
    return Send(Plans::StoryValid(Plans::Rookie, eventCd, ticketCd), std::move(callbacks));
}

Routine RookieStoryNextTicketRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send(Plans::StoryNextTicket(Plans::Rookie, eventCd), std::move(callbacks));
}

Routine RookieStoryCompleteTicketRequest::Request(const std::string& eventCd, const std::string& ticketCd,
                                                  Callbacks callbacks)
{
    return Send(Plans::StoryCompleteTicket(Plans::Rookie, eventCd, ticketCd), std::move(callbacks));
}

Routine RookieStoryCompleteMissionRequest::RequestParameterMission(const std::string& eventCd,
                                                                   const std::string& missionCd, Callbacks callbacks)
{
    return Send(Plans::StoryCompleteMission(Plans::Rookie, eventCd, missionCd), std::move(callbacks));
}

Routine RookieStoryCompleteMissionRequest::RequestRouteSelectMission(const std::string& eventCd,
                                                                     const std::string& missionCd,
                                                                     const std::string& routeType, Callbacks callbacks)
{
    return Send(Plans::StoryCompleteMission(Plans::Rookie, eventCd, missionCd, routeType), std::move(callbacks));
}

Routine RookieCharaChangeRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                          Callbacks callbacks)
{
    return Send(Plans::CharaChange(Plans::Rookie, eventCd, eventRouteCd), std::move(callbacks));
}

Routine RookieUserEntryRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.forced = {{U::RookieUserEntry, {{"event_cd", eventCd}}}, U::ItemList}, .codes = {"3501"}},
                std::move(callbacks));
}

Routine RookieChangePartnerRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                            Callbacks callbacks)
{
    return Send(Plans::ChangePartner(Plans::Rookie, eventCd, eventRouteCd), std::move(callbacks));
}

Routine RookieBonusReceiveRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.forced = {{U::RookieBonusReceive, {{"event_cd", eventCd}, {"scene_type", "itemuse"}}},
                            {U::RookieUserStatus, {{"event_cd", eventCd}}}}},
                std::move(callbacks));
}

}

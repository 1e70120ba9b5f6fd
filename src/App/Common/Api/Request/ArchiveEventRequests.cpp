#include "App/Common/Api/Request/ArchiveEventRequests.h"

#include "App/Common/Api/Request/Shorthand.h"
#include "App/Common/Api/Request/StoryEventPlans.h"

namespace App::Common::Api
{

namespace Plans = StoryEventPlans;

Routine ArchiveEventStatusRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.master = {M::Archive},
                 .user = {U::UserStatus,
                          {U::ArchiveUserStatus, {{"event_cd", eventCd}}},
                          U::UserEventStatus,
                          {U::ArchiveEventList, {{"event_cd", eventCd}}}}},
                std::move(callbacks));
}

Routine ArchiveEventMypageRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                           Callbacks callbacks)
{
    return Send(Plans::Mypage(Plans::Archive, eventCd, eventRouteCd), std::move(callbacks));
}

Routine ArchiveEventStoryListRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                              Callbacks callbacks)
{
    return Send(Plans::StoryList(Plans::Archive, eventCd, eventRouteCd), std::move(callbacks));
}

Routine ArchiveEventMissionRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                            Callbacks callbacks)
{
    return Send(Plans::Mission(Plans::Archive, eventCd, eventRouteCd), std::move(callbacks));
}

Routine ArchiveEventBonusListRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send(Plans::BonusList(Plans::Archive, eventCd), std::move(callbacks));
}

Routine ArchiveBonusReceiveRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.forced = {{U::ArchiveBonusReceive, {{"event_cd", eventCd}, {"scene_type", "itemuse"}}},
                            {U::ArchiveUserStatus, {{"event_cd", eventCd}}},
                            {U::ArchiveBonusSpecialitem, {{"event_cd", eventCd}}}}},
                std::move(callbacks));
}

Routine ArchiveEventEpilogueShopRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send(Plans::EpilogueShop(Plans::Archive, eventCd), std::move(callbacks));
}

Routine ArchiveEventMinigameResultRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send(Plans::MinigameResult(Plans::Archive, eventCd), std::move(callbacks));
}

Routine ArchiveEventStoryCompleteRequest::Request(Callbacks callbacks)
{
    return Send(Plans::StoryComplete(Plans::Archive), std::move(callbacks));
}

Routine ArchiveStoryValidRequest::Request(const std::string& eventCd, const std::string& ticketCd, Callbacks callbacks)
{
    return Send(Plans::StoryValid(Plans::Archive, eventCd, ticketCd), std::move(callbacks));
}

Routine ArchiveStoryNextTicketRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send(Plans::StoryNextTicket(Plans::Archive, eventCd), std::move(callbacks));
}

Routine ArchiveStoryCompleteTicketRequest::Request(const std::string& eventCd, const std::string& ticketCd,
                                                   Callbacks callbacks)
{
    return Send(Plans::StoryCompleteTicket(Plans::Archive, eventCd, ticketCd), std::move(callbacks));
}

Routine ArchiveStoryCompleteMissionRequest::RequestParameterMission(const std::string& eventCd,
                                                                    const std::string& missionCd, Callbacks callbacks)
{
    return Send(Plans::StoryCompleteMission(Plans::Archive, eventCd, missionCd), std::move(callbacks));
}

Routine ArchiveStoryCompleteMissionRequest::RequestRouteSelectMission(const std::string& eventCd,
                                                                      const std::string& missionCd,
                                                                      const std::string& routeType, Callbacks callbacks)
{
    return Send(Plans::StoryCompleteMission(Plans::Archive, eventCd, missionCd, routeType), std::move(callbacks));
}

Routine ArchiveCharaChangeRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                           Callbacks callbacks)
{
    return Send(Plans::CharaChange(Plans::Archive, eventCd, eventRouteCd), std::move(callbacks));
}

Routine ArchiveUserEntryRequest::Request(const std::string& eventCd, const std::string& entryType, Callbacks callbacks)
{
    return Send({.forced = {{U::ArchiveUserEntry, {{"event_cd", eventCd}, {"entry_type", entryType}}},
                            U::ItemList,
                            U::UserStatus},
                 .codes = {"4003"}},
                std::move(callbacks));
}

Routine ArchiveChangePartnerRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                             Callbacks callbacks)
{
    return Send(Plans::ChangePartner(Plans::Archive, eventCd, eventRouteCd), std::move(callbacks));
}

Routine ArchiveUserDetailRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.user = {{U::ArchiveStoryList, {{"event_cd", eventCd}}}}}, std::move(callbacks));
}

Routine ArchiveEventTopRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Archive, M::Chara, M::Item}, .forced = {U::ArchiveEventList}}, std::move(callbacks));
}

}

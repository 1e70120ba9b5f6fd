#include "App/Common/Api/Request/ArchiveEventRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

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
    return Send({.master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Voice,
                            M::CardSkill, M::Still, M::Title},
                 .forced = {{U::ArchiveStoryList, {{"event_cd", eventCd}, {"event_route_cd", eventRouteCd}}},
                            {U::ArchiveBonusReceive, {{"event_cd", eventCd}, {"scene_type", "mypage"}}},
                            {U::ArchiveBonusSpecialitem, {{"event_cd", eventCd}}},
                            U::BannerList,
                            U::UserEventStatus}},
                std::move(callbacks));
}

Routine ArchiveEventStoryListRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                              Callbacks callbacks)
{
    return Send({.master = {M::Event, M::Voice, M::Chara, M::StorySpecial},
                 .user = {{U::ArchiveStoryList, {{"event_cd", eventCd}, {"event_route_cd", eventRouteCd}}},
                          {U::ArchiveStoryNextTicket, {{"event_cd", eventCd}}},
                          {U::ArchiveEpilogueGet, {{"event_cd", eventCd}}}},
                 .codes = {"4001"},
                 .succeedOnce = true},
                std::move(callbacks));
}

Routine ArchiveEventMissionRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                            Callbacks callbacks)
{
    return Send({.master = {M::Event, M::Voice},
                 .user = {{U::ArchiveStoryList, {{"event_cd", eventCd}, {"event_route_cd", eventRouteCd}}},
                          {U::ArchiveStoryNextTicket, {{"event_cd", eventCd}}}},
                 .codes = {"4001"}},
                std::move(callbacks));
}

Routine ArchiveEventBonusListRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send(
        {.master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Still, M::Title},
         .user = {U::StoryListSpecial, U::LetterList, {U::ArchiveBonusSpecialitem, {{"event_cd", eventCd}}}}},
        std::move(callbacks));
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
    return Send(
        {.master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Still, M::Title},
         .user = {{U::ArchiveEpilogueGet, {{"event_cd", eventCd}}}},
         .codes = {"4001"}},
        std::move(callbacks));
}

Routine ArchiveEventMinigameResultRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Commu,
                            M::Still, M::Title},
                 .user = {U::CardList,
                          U::UserStatus,
                          {U::ArchiveBonusReceive, {{"event_cd", eventCd}, {"scene_type", "result"}}},
                          {U::ArchiveStoryNextTicket, {{"event_cd", eventCd}}}}},
                std::move(callbacks));
}

Routine ArchiveEventStoryCompleteRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Present, M::Voice,
                            M::Commu, M::Still, M::Title}},
                std::move(callbacks));
}

Routine ArchiveStoryValidRequest::Request(const std::string& eventCd, const std::string& ticketCd, Callbacks callbacks)
{
    return Send({.user = {{U::ArchiveStoryValid, {{"event_cd", eventCd}, {"ticket_cd", ticketCd}}}}},
                std::move(callbacks));
}

Routine ArchiveStoryNextTicketRequest::Request(const std::string& eventCd, Callbacks callbacks)
{
    return Send({.user = {{U::ArchiveStoryNextTicket, {{"event_cd", eventCd}}}}}, std::move(callbacks));
}

Routine ArchiveStoryCompleteTicketRequest::Request(const std::string& eventCd, const std::string& ticketCd,
                                                   Callbacks callbacks)
{
    return Send({.user = {{U::ArchiveStoryCompleteTicket, {{"event_cd", eventCd}, {"ticket_cd", ticketCd}}}},
                 .codes = {"4001"}},
                std::move(callbacks));
}

Routine ArchiveStoryCompleteMissionRequest::RequestParameterMission(const std::string& eventCd,
                                                                    const std::string& missionCd, Callbacks callbacks)
{
    return Send({.user = {{U::ArchiveStoryCompleteMission, {{"event_cd", eventCd}, {"mission_cd", missionCd}}}},
                 .codes = {"4001"}},
                std::move(callbacks));
}

Routine ArchiveStoryCompleteMissionRequest::RequestRouteSelectMission(const std::string& eventCd,
                                                                      const std::string& missionCd,
                                                                      const std::string& routeType, Callbacks callbacks)
{
    return Send({.user = {{U::ArchiveStoryCompleteMission,
                           {{"event_cd", eventCd}, {"mission_cd", missionCd}, {"route_type", routeType}}}},
                 .codes = {"4001"}},
                std::move(callbacks));
}

Routine ArchiveCharaChangeRequest::Request(const std::string& eventCd, const std::string& eventRouteCd,
                                           Callbacks callbacks)
{
    return Send({.user = {{U::ArchiveCharaChange, {{"event_cd", eventCd}, {"event_route_cd", eventRouteCd}}}},
                 .codes = {"4001", "4007", "4008"}},
                std::move(callbacks));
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
    return Send({.master = {M::Item, M::Avatar, M::Card, M::CardSkill, M::Chara},
                 .user = {{U::ArchiveStoryList, {{"event_cd", eventCd}, {"event_route_cd", eventRouteCd}}}},
                 .succeedOnce = true},
                std::move(callbacks));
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

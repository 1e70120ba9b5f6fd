#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"
#include "App/Common/Api/Request/StoryEventPlans.h"

namespace App::Common::Api
{

struct RookieEventStatusRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct RookieEventMypageRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& eventRouteCd, Callbacks callbacks = {});
};

struct RookieEventStoryListRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& eventRouteCd, Callbacks callbacks = {});
};

struct RookieEventMissionRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& eventRouteCd, Callbacks callbacks = {});
};

struct RookieEventBonusListRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct RookieEventEpilogueShopRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct RookieEventMinigameResultRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct RookieEventStoryCompleteRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct RookieStoryValidRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& ticketCd, Callbacks callbacks = {});
};

struct RookieStoryNextTicketRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct RookieStoryCompleteTicketRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& ticketCd, Callbacks callbacks = {});
};

struct RookieStoryCompleteMissionRequest : AbstractApiRequestBase
{
    using Key = StoryEventPlans::CompleteMissionKey;

    Routine RequestParameterMission(const std::string& eventCd, const std::string& missionCd, Callbacks callbacks = {});
    Routine RequestRouteSelectMission(const std::string& eventCd, const std::string& missionCd,
                                      const std::string& routeType, Callbacks callbacks = {});
};

struct RookieCharaChangeRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& eventRouteCd, Callbacks callbacks = {});
};

struct RookieUserEntryRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct RookieChangePartnerRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& eventRouteCd, Callbacks callbacks = {});
};

struct RookieBonusReceiveRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

}

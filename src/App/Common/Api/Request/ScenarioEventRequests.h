#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"
#include "App/Common/Api/Request/StoryEventPlans.h"
#include "App/Common/Api/Response/EventMst.h"

namespace App::Common::Api
{

using EventType = EventMst::ScenarioEvent::EventType;

struct EventStoryListRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& eventRouteCd, EventType eventType,
                    Callbacks callbacks = {});
};

struct EventMypageRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& eventRouteCd, EventType eventType,
                    Callbacks callbacks = {});
};

/// Fetches the event table too, unless the caller already holds it.
struct EventStatusRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {}, const EventMst* scenarioMst = nullptr);
};

struct EventMissionRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& eventRouteCd, Callbacks callbacks = {});
};

struct EventBonusListRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, EventType eventType, Callbacks callbacks = {});
};

struct EventEpilogueShopRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct EventMinigameResultRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct EventRankingRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, EventType eventType, int dataCount, Callbacks callbacks = {});
};

/// Meant for partner events; for any other kind the server's refusal raises the common notice.
struct EventRankingCharaDetailRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& eventCharaCd, EventType eventType, int dataCount,
                    Callbacks callbacks = {});
};

struct EventItemUseRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct EventStoryCompleteRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct EventFriendListRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct EventFriendReserveRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& friendSearchCode, const std::string& avatarItemCd,
                    Callbacks callbacks = {});
};

struct EventStoryValidRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& ticketCd, Callbacks callbacks = {});
};

struct EventStoryNextTicketRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct EventStoryCompleteTicketRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& ticketCd, Callbacks callbacks = {});
};

struct EventStoryCompleteMissionRequest : AbstractApiRequestBase
{
    using Key = StoryEventPlans::CompleteMissionKey;

    Routine RequestParameterMission(const std::string& eventCd, const std::string& missionCd, Callbacks callbacks = {});
    Routine RequestRouteSelectMission(const std::string& eventCd, const std::string& missionCd,
                                      const std::string& routeType, Callbacks callbacks = {});
};

struct EventCharaChangeRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& eventRouteCd, Callbacks callbacks = {});
};

struct EventUserEntryRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct EventChangePartnerRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& eventRouteCd, EventType eventType,
                    Callbacks callbacks = {});
};

struct EventBonusReceiveRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

}

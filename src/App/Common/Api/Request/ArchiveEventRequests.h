#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"
#include "App/Common/Api/Request/StoryEventPlans.h"

namespace App::Common::Api
{

struct ArchiveEventStatusRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct ArchiveEventMypageRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& eventRouteCd, Callbacks callbacks = {});
};

struct ArchiveEventStoryListRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& eventRouteCd, Callbacks callbacks = {});
};

struct ArchiveEventMissionRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& eventRouteCd, Callbacks callbacks = {});
};

struct ArchiveEventBonusListRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct ArchiveBonusReceiveRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct ArchiveEventEpilogueShopRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct ArchiveEventMinigameResultRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct ArchiveEventStoryCompleteRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct ArchiveStoryValidRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& ticketCd, Callbacks callbacks = {});
};

struct ArchiveStoryNextTicketRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct ArchiveStoryCompleteTicketRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& ticketCd, Callbacks callbacks = {});
};

struct ArchiveStoryCompleteMissionRequest : AbstractApiRequestBase
{
    using Key = StoryEventPlans::CompleteMissionKey;

    Routine RequestParameterMission(const std::string& eventCd, const std::string& missionCd, Callbacks callbacks = {});
    Routine RequestRouteSelectMission(const std::string& eventCd, const std::string& missionCd,
                                      const std::string& routeType, Callbacks callbacks = {});
};

struct ArchiveCharaChangeRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& eventRouteCd, Callbacks callbacks = {});
};

/// `entryType` is "free", "gold", "item" or empty.
struct ArchiveUserEntryRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& entryType, Callbacks callbacks = {});
};

struct ArchiveChangePartnerRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, const std::string& eventRouteCd, Callbacks callbacks = {});
};

struct ArchiveUserDetailRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct ArchiveEventTopRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

}

/*
 * Declares the party event requests, which add no fields to the base. Most take the event code on
 * each call, so one instance is not bound to an event.
 */
#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

struct PartyEventStatusRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct PartyEventMypageRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct PartyEventBonusListRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

/* The exception that needs no event code, because it makes no party-specific call. */
struct PartyEventItemUseRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct PartyEventMinigameResultRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

struct PartyEventRankingRequest : AbstractApiRequestBase
{
    /* dataCount limits the ranking entries asked for. */
    Routine Request(const std::string& eventCd, int dataCount, Callbacks callbacks = {});
};

struct PartyEventBonusReceiveRequest : AbstractApiRequestBase
{
    /* Both arguments are strings: first the event code, then the action type. */
    Routine Request(const std::string& eventCd, const std::string& partyBonusReceive, Callbacks callbacks = {});
};

struct PartyEventUserMypageRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& eventCd, Callbacks callbacks = {});
};

}

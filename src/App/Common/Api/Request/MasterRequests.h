/*
 * Declares the requests that load master tables. They share one signature, taking only optional
 * callbacks, and differ just in the tables their plans name. No type adds a field, so an instance
 * carries nothing over from one call to the next beyond what the base holds.
 */
#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

struct AdNetworkAppLovinMstRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct ArchiveMstRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct CardMstRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct CharaMstRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct CollectMstRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct EventMstRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct MissionMstRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct MovieMstRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct RookieMstRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct PartyMstRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct VoiceMstRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

/* Loads the special story table alone; the complete ticket request further down does not include
   it. */
struct StorySpecialRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct ShopStoryRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct StorySpecialCompleteTicketRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

/* Covers five tables in one request: cards, presents, avatars, items and characters. It makes no
   user call, so player data has to come from elsewhere. */
struct MakeRedrawGachaDataRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

}

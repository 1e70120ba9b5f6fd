/*
 * Declares the collection requests, which keep no fields and report through the returned `Routine`
 * and optional callbacks. Those that load a screen take no arguments of their own, except for the
 * commu stories, which need a character; those that change something take the codes or ids to act
 * on.
 */
#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

struct CollectionLoadingRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct CollectionStillRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct CollectionLetterRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct CollectionTitleRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct CollectionSavedStoryRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct CollectionSpecialTalkRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct CollectionCommuStoryRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& charaCd, Callbacks callbacks = {});
};

// Fetches the badge data alone, for when no list has to be loaded with it.
struct UserCollectionBadgeRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct StillReadRequest : AbstractApiRequestBase
{
    Routine Request(const std::vector<std::string>& stillCdList, Callbacks callbacks = {});
};

struct LetterReadRequest : AbstractApiRequestBase
{
    // The id is a 64-bit number, so do not narrow it to int on the way here.
    Routine Request(std::int64_t userLetterId, Callbacks callbacks = {});
};

/// The honorific titles that the player has newly earned.
struct TitleInfoRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct TitleReadRequest : AbstractApiRequestBase
{
    Routine Request(const std::vector<std::string>& titleCdList, Callbacks callbacks = {});
};

struct TitleSetRequest : AbstractApiRequestBase
{
    // The order of the two codes matters: the first is sent as `p1_title_cd`, the second as
    // `p2_title_cd`.
    Routine Request(const std::string& p1TitleCd, const std::string& p2TitleCd, Callbacks callbacks = {});
};

}

/*
 * Declares request types for the commu calls, none with state of its own; each passes its codes
 * and optional callbacks to the shared request base.
 */
#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

struct CommuCharaListRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct CommuRoomRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& charaCd, Callbacks callbacks = {});
};

struct CommuCharaReadRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& charaCd, Callbacks callbacks = {});
};

struct CommuBonusReceiveRequest : AbstractApiRequestBase
{
    /* Both codes are plain strings, so swapping them still compiles; the bonus code comes first
       and the character code second. */
    Routine Request(const std::string& commuCharaBonusCd, const std::string& charaCd, Callbacks callbacks = {});
};

struct CommuCharaLimitbreakRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& charaCd, Callbacks callbacks = {});
};

}

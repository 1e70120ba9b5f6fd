#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

/// `partyEventCd` is empty when no party event runs. The server is not told the two identifiers.
struct AdListRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& adId, const std::string& lsiv, const std::string& partyEventCd,
                    Callbacks callbacks = {});
};

struct AdListSaveRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& adNetworkCd, const std::string& adInfo, const std::string& partyEventCd,
                    Callbacks callbacks = {});
};

struct AdNetworkGetRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& type, Callbacks callbacks = {});
};

/// `type` is "minigame", "party_minigame" or "story"; it only picks what is refreshed.
struct AdNetworkSaveRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& adNetworkCd, const std::string& type, const std::string& adInfo,
                    Callbacks callbacks = {});
};

}

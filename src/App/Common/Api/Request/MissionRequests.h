/*
 * Declares the mission status and panel mission requests, which hold no data of their own between
 * calls.
 */
#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

struct MissionStatusRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct PanelChallengeRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct PanelMissionInfoRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct PanelChallengeGetRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& panelMissionCd, Callbacks callbacks = {});
};

struct PanelChallengeReceivePresentRequest : AbstractApiRequestBase
{
    /* The panel code comes before the mission code; both are strings, so the compiler cannot
       notice a swap. */
    Routine Request(const std::string& panelMissionPanelCd, const std::string& panelMissionCd,
                    Callbacks callbacks = {});
};

}

/*
 * Declares the requests for the present box and for rewards. The constants beside them supply
 * strings for the receive type and for the id keys, so callers need not repeat the literals.
 */
#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

struct PresentLoadRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct PresentReceiveRequest : AbstractApiRequestBase
{
    // One value for the receiveType argument below, which is a free string and is not checked.
    static constexpr const char* ReceiveTypeSelect = "select";
    // The key under which each chosen present id is sent.
    static constexpr const char* ParamUserPresentId = "user_present_id";

    // The timestamp should come from the response that delivered the ids, as both are sent
    // together. An empty id list is not rejected here.
    Routine Request(const std::string& presentType, std::int64_t presentListResponseTimestamp,
                    const std::vector<std::int64_t>& userPresentIds, const std::string& receiveType,
                    Callbacks callbacks = {});
};

struct PresentDeleteRequest : AbstractApiRequestBase
{
    Routine Request(const std::vector<std::int64_t>& userPresentIds, Callbacks callbacks = {});
};

struct PresentBoxHistoryRequest : AbstractApiRequestBase
{
    // Pass nullopt to ask for the history without parameters; the object's keys are sent as they
    // are, without a check.
    Routine Request(const std::optional<JsonObject>& param, Callbacks callbacks = {});
};

/// Only refreshes the status: the server is told neither argument.
struct RewardReceiveRequest : AbstractApiRequestBase
{
    static constexpr const char* ReceiveTypeSelect = "select";
    static constexpr const char* ParamUserRewardId = "user_reward_id";

    Routine Request(const std::vector<std::int64_t>& userRewardIds, const std::string& receiveType,
                    Callbacks callbacks = {});
};

}

#pragma once

#include "Engine/Data/Json.h"

#include <memory>
#include <vector>

namespace Vestra::HTTPCommunication
{

/// One action of a batch.
struct RequestParam
{
    std::string actionName;
    /// An object, or null for the few actions that the server expects to be sent so.
    Json apiParameters = JsonObject{};
    /// Whether the user-response cache may answer it.
    bool isUseCacheUserApi = true;

    bool operator==(const RequestParam&) const = default;
};

/// Which changes on the server interrupt an answer with a notice.
struct HeaderChecks
{
    bool appVersion = true;
    bool resourceHash = true;

    bool operator==(const HeaderChecks&) const = default;
};

/// One batch of actions for the master or the user API.
struct RequestData
{
    bool isMasterApi = false;
    HeaderChecks checks;
    /// The actions still to send: the caches take out those that they answer.
    std::vector<RequestParam> requestParams;
    /// The actions that the master-data cache answered.
    std::vector<RequestParam> cacheRequestParams;
    /// Paths whose cached user results this batch makes stale.
    std::vector<std::string> listCacheClearTimeApi;

    bool operator==(const RequestData&) const = default;
};

/// Shared, because its sender looks afterwards at what was really sent.
using RequestDataPtr = std::shared_ptr<RequestData>;

/// Batches that are sent together.
using RequestDataCluster = std::vector<RequestDataPtr>;

}

#pragma once

#include "Engine/Net/Http.h"
#include "Vestra/HTTPCommunication/RequestData.h"
#include "Vestra/HTTPCommunication/Response.h"
#include "Vestra/HTTPCommunication/WWWRecoverableError.h"

#include <deque>
#include <functional>
#include <map>

namespace Vestra::HTTPCommunication
{

/// Runs clusters one after the other and the batches of a cluster side by side, asking the master-data cache first.
/// It keeps itself alive while anything is outstanding: `RequestWWW::Create(batch, {...})->Request()`.
class RequestWWW : public std::enable_shared_from_this<RequestWWW>
{
public:
    struct CallBack
    {
        /// A batch succeeded. When the cache answered all of it, this comes before `Request` returns.
        std::function<void(const Response&)> onFinishedJson;
        /// By status: handlers that take the place of the common error notice.
        std::map<std::string, std::function<void(const WWWRecoverableError&)>> onRecoverableErrors;
        /// Every failed batch, after its handler or the notice.
        std::function<void(const WebRequest&)> onError;
        /// Once, with the responses in the order in which they came.
        std::function<void(const std::vector<Response>&)> onFinishAllRequest;
    };

    RequestWWW(std::deque<RequestDataCluster> clusters, CallBack callBack);
    static std::shared_ptr<RequestWWW> Create(RequestDataPtr batch, CallBack callBack);
    static std::shared_ptr<RequestWWW> Create(RequestDataCluster batches, CallBack callBack);

    void Request();
    /// Drops the remaining clusters and the handlers, unless a cluster is outstanding.
    void Dispose();

    static void LogApiError(const RequestData& batch, const WWWRecoverableError& error);

private:
    void PrepareRequest();
    void Run(const RequestDataPtr& batch);
    void OnSuccess(const RequestData& batch, const Response& response);
    void OnFailure(const RequestData& batch, const WebRequest& failed);
    void Report(const Response& response);
    void CheckConnectionCount();

    std::deque<RequestDataCluster> clusters;
    CallBack callBack;
    std::vector<Response> allResponses;
    std::size_t outstanding = 0;
    bool isRequesting = false;
};

}

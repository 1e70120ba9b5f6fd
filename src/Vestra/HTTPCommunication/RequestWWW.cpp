/*
 * Drives batches through the caches and the network, cluster by cluster. PrepareRequest takes the
 * next cluster and calls Run for each batch, which ends in a report from the cache, in OnSuccess
 * or in OnFailure. Each of these paths must call CheckConnectionCount exactly once, since the
 * count in outstanding decides when the next cluster starts. When no cluster is left, the final
 * callback gets the collected responses.
 */
#include "Vestra/HTTPCommunication/RequestWWW.h"

#include "Engine/Core/Callback.h"
#include "Engine/Core/Container.h"
#include "Engine/Core/Log.h"
#include "Vestra/HTTPCommunication/HookHttpRequest.h"
#include "Vestra/HTTPCommunication/RequestCore.h"
#include "Vestra/HTTPCommunication/ResponseCacheManager.h"
#include "Vestra/HTTPCommunication/WWWErrorModal.h"
#include "Vestra/User/UserConfig.h"

namespace Vestra::HTTPCommunication
{

namespace
{

// Moves the answered actions to cacheRequestParams. Each cached result must belong to an action of
// the batch, because the iterator found is dereferenced directly, and the copying must come before
// the erasing.
void TakeOutCachedActions(RequestData& batch, const std::vector<ResponseJson>& cached)
{
    for (const ResponseJson& result : cached)
        batch.cacheRequestParams.push_back(
            *std::ranges::find(batch.requestParams, result.action, &RequestParam::actionName));
    std::erase_if(batch.requestParams, [&](const RequestParam& action) {
        return std::ranges::count(cached, action.actionName, &ResponseJson::action) > 0;
    });
}

}

RequestWWW::RequestWWW(std::deque<RequestDataCluster> clusters, CallBack callBack)
    : clusters(std::move(clusters)), callBack(std::move(callBack))
{
}

std::shared_ptr<RequestWWW> RequestWWW::Create(RequestDataPtr batch, CallBack callBack)
{
    return Create(RequestDataCluster{std::move(batch)}, std::move(callBack));
}

std::shared_ptr<RequestWWW> RequestWWW::Create(RequestDataCluster batches, CallBack callBack)
{
    return std::make_shared<RequestWWW>(std::deque<RequestDataCluster>{std::move(batches)}, std::move(callBack));
}

void RequestWWW::Request()
{
    // A second call during a run does nothing.
    if (!std::exchange(isRequesting, true))
        PrepareRequest();
}

void RequestWWW::Dispose()
{
    if (outstanding > 0)
        return;
    clusters.clear();
    callBack = {};
}

void RequestWWW::LogApiError(const RequestData& batch, const WWWRecoverableError& error)
{
    Log::Info("{} {} {}{}", error.status, error.name, error.message, RequestCore::Describe(batch.requestParams));
}

void RequestWWW::PrepareRequest()
{
    // An empty cluster would start no batch, so nothing would count down and the run would stop
    // there.
    std::erase(clusters, RequestDataCluster{});
    if (clusters.empty())
    {
        // The handler and the responses are taken out first, so a later run neither calls this
        // handler again nor repeats old responses.
        Invoke(std::exchange(callBack.onFinishAllRequest, {}), std::exchange(allResponses, {}));
        isRequesting = false;
        return;
    }

    const RequestDataCluster cluster = std::move(clusters.front());
    clusters.pop_front();
    // The full count is set before the first batch runs, because a batch answered by the cache
    // counts down at once. With two batches, the first from the cache, it goes from 2 to 1 and the
    // next cluster waits for the second.
    outstanding = cluster.size();
    for (const RequestDataPtr& batch : cluster)
        Run(batch);
}

void RequestWWW::Run(const RequestDataPtr& batch)
{
    ResponseBody cached = Service<ResponseCacheManager>().GetData(*batch);
    TakeOutCachedActions(*batch, cached.response);
    if (batch->requestParams.empty())
    {
        Report(Response(std::move(cached), batch->isMasterApi));
        return CheckConnectionCount();
    }

    // The handlers share ownership of this object and of the batch, so the caller need not keep
    // either until the answer comes.
    const auto self = shared_from_this();
    RequestCore::Request(
        *batch,
        [self, batch, results = std::move(cached.response)](ResponseBody body) {
            self->OnSuccess(*batch, Response(std::move(body), batch->isMasterApi, results));
        },
        [self, batch](const WebRequest& failed) { self->OnFailure(*batch, failed); });
}

void RequestWWW::OnSuccess(const RequestData& batch, const Response& response)
{
    Log::Info("www Success.");
    Report(response);
    CheckConnectionCount();

    Service<ResponseCacheManager>().Save(response, batch.requestParams);
    if (const auto hash = response.MasterHash())
        User::UserConfig::SetMasterAPIHash(*hash);
    // A master answer reads as 0 here and leaves the stored time alone.
    if (response.Timestamp() != 0)
        User::UserConfig::SetMasterTenkTime(response.Timestamp());
    Service<HookHttpRequest>().responded.Raise(response);
    User::UserConfig::SetUserCacheAtPerAll(response.UserCacheAtPerAll());
    User::UserConfig::SetUserCacheAtPerUser(response.UserCacheAtPerUser());
}

void RequestWWW::OnFailure(const RequestData& batch, const WebRequest& failed)
{
    const auto error = WWWRecoverableError::FromAnswer(failed.Text());
    LogApiError(batch, error);
    // A handler for this status replaces the common notice, but onError follows in both cases.
    if (const auto handler = callBack.onRecoverableErrors.find(error.status);
        handler != callBack.onRecoverableErrors.end())
        Invoke(handler->second, error);
    else
    {
        Log::Error("not error recovery!!!");
        Log::Error("想定外のエラー発生の為、共通のエラー画面へ遷移します");
        WWWErrorModal::InstallBindings().Show(&failed);
    }
    Invoke(callBack.onError, failed);
    // A failed batch counts as finished too, so later clusters still run and the final callback
    // still comes, without a response for this batch.
    CheckConnectionCount();
}

void RequestWWW::Report(const Response& response)
{
    allResponses.push_back(response);
    Invoke(callBack.onFinishedJson, response);
}

void RequestWWW::CheckConnectionCount()
{
    if (--outstanding == 0)
        PrepareRequest();
}

}

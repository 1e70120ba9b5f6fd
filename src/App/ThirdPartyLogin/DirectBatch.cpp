/*
 * Sends a batch of actions as one request and picks a single action's data out of the response.
 */
#include "App/ThirdPartyLogin/DirectBatch.h"

#include "Vestra/HTTPCommunication/RequestWWW.h"

namespace App::ThirdPartyLogin
{

using namespace Vestra::HTTPCommunication;

void SendDirectBatch(std::vector<RequestParam> actions, std::function<void(const Response&)> onAnswer,
                     Action onAllFinished)
{
    // Held by a shared pointer, so the request can keep the batch after this function returns.
    const auto batch = std::make_shared<RequestData>(RequestData{.requestParams = std::move(actions)});
    RequestWWW::Create(batch, {.onFinishedJson = std::move(onAnswer),
                               .onFinishAllRequest = [onAllFinished](const auto&) { Invoke(onAllFinished); }})
        ->Request();
}

JsonObject DataOf(const Response& response, std::string_view action)
{
    const SharedJson data = response.GetData(action);
    // Callers can look up keys without a null check.
    return data && data->is_object() ? data->get_object() : JsonObject();
}

}

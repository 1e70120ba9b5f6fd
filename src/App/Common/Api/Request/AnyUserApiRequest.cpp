#include "App/Common/Api/Request/AnyUserApiRequest.h"

#include "App/Common/Api/Response/ActionParameter.h"
#include "Engine/Core/Log.h"

namespace App::Common::Api
{

namespace
{

/// None, with the reason logged, when the entry cannot follow the `earlier` calls.
std::optional<UserCall> CallOf(const ActionParameter::Params::UserApi& entry, const std::vector<UserCall>& earlier)
{
    if (!IsExistUserApiByAction(entry.api_name))
        return std::nullopt;
    const UserApi action = GetUserApiByAction(entry.api_name);
    if (entry.param_list.empty())
        return action;

    JsonObject parameters;
    for (const auto& parameter : entry.param_list)
        parameters[parameter.param_name] = parameter.param_value;
    const auto hasThemAlready = [&](const UserCall& call) { return call.action == action && call.parameters; };
    if (parameters.size() == entry.param_list.size() && std::ranges::none_of(earlier, hasThemAlready))
        return UserCall(action, std::move(parameters));
    Log::Error("The parameters of {} are given twice", entry.api_name);
    return std::nullopt;
}

}

Routine AnyUserApiRequest::Request(const ActionParameter& parameter, Callbacks callbacks)
{
    const auto& entries = parameter.scene_params.user_api_list;
    if (entries.empty())
        Log::Error("リクエストが空です。");

    std::vector<UserCall> calls;
    for (const auto& entry : entries)
    {
        if (std::optional<UserCall> call = CallOf(entry, calls))
            calls.push_back(std::move(*call));
    }
    if (entries.empty() || calls.size() != entries.size())
        return Refuse(std::move(callbacks));
    return Send({.forced = std::move(calls)}, std::move(callbacks));
}

}

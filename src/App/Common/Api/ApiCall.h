#pragma once

#include "App/Common/Api/ApiCatalogue.h"
#include "Engine/Data/Json.h"

namespace App::Common::Api
{

/// An action and its parameters: `UserApi::UserStatus`, or `{UserApi::ItemUse, {{"item_cd", code}}}`.
template <class Api>
struct ApiCall
{
    ApiCall(Api action) : action(action) {}
    ApiCall(Api action, JsonObject parameters) : action(action), parameters(Json(std::move(parameters))) {}
    /// Sends "data": null, which the server tells from no parameters.
    ApiCall(Api action, std::nullopt_t) : action(action), parameters(Json(nullptr)) {}

    Api action;
    /// A user action that has any, even an empty set, always reaches the server.
    std::optional<Json> parameters;
    bool isForced = false;
    bool isIncluded = true;
};

using MasterCall = ApiCall<MasterApi>;
using UserCall = ApiCall<UserApi>;

/// The cache must not answer this call.
inline UserCall Fresh(UserCall call, bool isForced = true)
{
    call.isForced = isForced;
    return call;
}

/// The call is left out of its batch unless the condition holds.
inline UserCall When(bool condition, UserCall call)
{
    call.isIncluded = condition;
    return call;
}

}

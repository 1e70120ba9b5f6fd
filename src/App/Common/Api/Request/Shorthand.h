#pragma once

#include "App/Common/Api/ApiCall.h"
#include "Engine/Core/Callback.h"
#include "Vestra/HTTPCommunication/WWWRecoverableError.h"

#include <vector>

namespace App::Common::Api
{

// For the request tables in this folder only.
using M = MasterApi;
using U = UserApi;
using Statuses = Vestra::HTTPCommunication::WWWRecoverableError::Statuses;

/// `[a, b]`
template <class T>
JsonArray Listed(const std::vector<T>& values)
{
    return JsonArray(values.begin(), values.end());
}

/// `[{key: a}, {key: b}]`
template <class T>
JsonArray Keyed(std::string_view key, const std::vector<T>& values)
{
    JsonArray list;
    for (const T& value : values)
        list.push_back(JsonObject{{key, value}});
    return list;
}

}

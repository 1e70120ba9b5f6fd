#pragma once

#include "Engine/Core/Callback.h"
#include "Vestra/HTTPCommunication/RequestData.h"
#include "Vestra/HTTPCommunication/Response.h"

namespace App::ThirdPartyLogin
{

using Vestra::HTTPCommunication::RequestParam;
using Vestra::HTTPCommunication::Response;

/// Sends actions to the user API past the broker and its cache. A failure only shows the common notices.
void SendDirectBatch(std::vector<RequestParam> actions, std::function<void(const Response&)> onAnswer,
                     Action onAllFinished = {});

/// Empty when the answer holds no object for that action.
JsonObject DataOf(const Response& response, std::string_view action);

}

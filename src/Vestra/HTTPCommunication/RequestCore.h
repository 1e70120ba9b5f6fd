#pragma once

#include "Engine/Net/Http.h"
#include "Vestra/HTTPCommunication/RequestData.h"
#include "Vestra/HTTPCommunication/Response.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"

#include <functional>

namespace Vestra::HTTPCommunication::RequestCore
{

JsonObject MakeBodyHeader(const EndpointSet& conf);
std::string MakeEnvelope(const EndpointSet& conf, const std::vector<RequestParam>& actions);

/// Posts the batch to the bound endpoint set through a client of its own, which goes once a handler has run.
void Request(const RequestData& batch, std::function<void(ResponseBody)> onSuccess,
             std::function<void(const WebRequest&)> onFail);

/// The paths and parameter names only: the values may be secrets.
std::string Describe(const std::vector<RequestParam>& actions);

}

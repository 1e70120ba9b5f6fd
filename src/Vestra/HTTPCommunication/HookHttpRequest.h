#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Vestra::HTTPCommunication
{

class Response;

/// `Service<HookHttpRequest>()`: for whoever wants to see every batch that the server answered.
struct HookHttpRequest : Object
{
    Event<const Response&> responded;
};

}

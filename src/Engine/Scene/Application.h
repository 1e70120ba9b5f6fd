#pragma once

#include "Engine/Core/Event.h"

namespace Engine
{

/// The life of the process, as the host reports it. Reach it with `Service<Application>()`.
struct Application
{
    /// True when the app goes to the background, false when it is back.
    Event<bool> paused;
    Event<bool> focused;
    /// Raised by the host before the engine is shut down.
    Event<> quitting;
    /// Asks the host to end after this frame.
    bool wantsToQuit = false;
};

}

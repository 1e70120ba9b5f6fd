#pragma once

#include "Engine/Data/Json.h"

namespace Bench
{

/// Starts the real client on a virtual display against the sandbox program, and reads the prologue's first ticket with
/// the mouse. It watches only the screen and the process's accounts.
Engine::JsonObject MeasureClient();
/// The same for a veteran's home page at rest, once the day's popups have been seen.
Engine::JsonObject MeasureHome();

}

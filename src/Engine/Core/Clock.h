#pragma once

#include "Engine/Core/Namespaces.h"

#include <cstdint>
#include <functional>

namespace Engine
{

/// The engine's time. Only frames move it, so a test may run it at any speed.
struct Clock
{
    std::int64_t frame = 0;
    double now = 0;
    float delta = 0;
    /// The device's clock in Unix seconds; the system's when empty.
    std::function<double()> wallClock;
};

namespace Time
{

/// Seconds of frame time since the engine started.
double Now();
/// Length of the current frame in seconds.
float Delta();
std::int64_t Frame();
/// Whether `Now` is at or past a moment, forgiving the rounding of summed frame lengths.
bool HasReached(double moment);
/// The device's clock in Unix seconds.
double UnixSeconds();

}

}

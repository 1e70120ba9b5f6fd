/*
 * Reads frame time from the current runtime's clock, and Unix time from its `wallClock` or else
 * the system.
 */
#include "Engine/Core/Clock.h"

#include "Engine/Core/Runtime.h"

#include <chrono>

namespace Engine::Time
{

double Now()
{
    return Runtime::Current().clock.now;
}

float Delta()
{
    return Runtime::Current().clock.delta;
}

std::int64_t Frame()
{
    return Runtime::Current().clock.frame;
}

bool HasReached(double moment)
{
    // A moment of 2.0 counts as reached at 1.999995, but not at 1.9999.
    return Now() + 1e-5 >= moment;
}

double UnixSeconds()
{
    if (const Runtime* runtime = Runtime::TryCurrent(); runtime && runtime->clock.wallClock)
        return runtime->clock.wallClock();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}

/*
 * Keeps two stopwatches that add up running time across pauses. `Begin` replaces a timer whole,
 * and `End` reads it only if the key still matches, so a later key on the shared timer drops the
 * earlier measurement.
 */
#include "App/Common/Utility/TimeLog.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Container.h"

#include <cmath>

namespace App::Common::Utility::TimeLog
{

namespace
{

struct EventTimer
{
    // Keeps an earlier start, so resuming a running timer loses no time.
    void Start() { runningSince = runningSince.value_or(Time::Now()); }

    void Stop()
    {
        elapsed += Time::Now() - runningSince.value_or(Time::Now());
        runningSince.reset();
    }

    EventKey eventKey = EventKey::None;
    double elapsed = 0;
    std::optional<double> runningSince;
};

struct Timers
{
    EventTimer firstMypageTimer;
    EventTimer commonTimer;
};

EventTimer& TimerFor(EventKey key)
{
    Timers& timers = Service<Timers>();
    return key == EventKey::FirstMypage ? timers.firstMypageTimer : timers.commonTimer;
}

}

Circumstances& CurrentCircumstances()
{
    return Service<Circumstances>();
}

void Begin(EventKey key)
{
    if (key != EventKey::None)
        TimerFor(key) = {.eventKey = key, .runningSince = Time::Now()};
}

std::optional<std::int64_t> End(EventKey key)
{
    // Cleared even when nothing is returned, so read the circumstances before calling `End`.
    CurrentCircumstances().isBackgroundDownload = false;
    EventTimer& timer = TimerFor(key);
    if (key == EventKey::None || timer.eventKey != key)
        return std::nullopt;
    timer.Stop();
    timer.eventKey = EventKey::None;
    return std::llround(timer.elapsed * 1000);
}

void Cancel()
{
    Service<Timers>() = {};
}

void Pause()
{
    Service<Timers>().firstMypageTimer.Stop();
    Service<Timers>().commonTimer.Stop();
}

void Resume()
{
    // Starts idle timers too; that time is discarded by the next `Begin`.
    Service<Timers>().firstMypageTimer.Start();
    Service<Timers>().commonTimer.Start();
}

}

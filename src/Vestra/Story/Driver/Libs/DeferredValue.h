/*
 * Holds a value that changes once, after a delay counted in frame time. `Start` sets the clock,
 * `Update` must then be called each frame, and `Flush` or `Clear` ends the wait early with the
 * later or the earlier value.
 */
#pragma once

#include "Engine/Core/Clock.h"
#include "Vestra/Story/Driver/Libs/DurationFunction.h"

#include <optional>

namespace Vestra::Story::Driver
{

/// Switches from one value to another once a delay has passed.
template <class T>
class DeferredValue
{
public:
    enum class Status
    {
        Idle,
        Running,
        Completed
    };

    DeferredValue(T before, T after) : before(before), after(after), current(before) {}

    const T& Value() const { return current; }

    void Start(float seconds)
    {
        // Leaves the current value alone: started again after completion, it still gives `after`
        // unless `Clear` came first.
        status = Status::Running;
        duration.emplace(seconds);
    }

    /// Moves on by the length of this frame.
    void Update()
    {
        if (status != Status::Running)
            return;
        // With 0.5 seconds and frames of 0.2, the third update switches. A delay of 0 switches at
        // the first update, not in `Start`.
        duration->Update(Time::Delta());
        if (duration->IsFinished())
            Flush();
    }

    void Flush() { Settle(Status::Completed, after); }
    void Clear() { Settle(Status::Idle, before); }

private:
    void Settle(Status next, const T& value)
    {
        status = next;
        duration.reset();
        current = value;
    }

    T before, after, current;
    Status status = Status::Idle;
    std::optional<DurationFunction> duration;
};

}

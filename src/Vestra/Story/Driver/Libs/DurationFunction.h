#pragma once

#include "Engine/Core/Math.h"

#include <ranges>

namespace Vestra::Story::Driver
{

/// A clock that runs from 0 to 1 over a length in seconds.
class DurationFunction
{
public:
    /// Already finished.
    DurationFunction() = default;
    explicit DurationFunction(float length) : length(length), value(0) {}

    float Length() const { return length; }
    float Value() const { return value; }
    bool IsFinished() const { return value >= 1; }

    /// A length of 0 or less, or one that is no number, finishes at once.
    void Update(float seconds) { value = length > 0 ? Clamp01(value + seconds / length) : 1; }
    void Flush() { value = 1; }
    void Reset() { value = 0; }

    /// The value at each step, until it is 1. Stepping does not move the clock.
    auto ToEnumerable() const
    {
        return std::views::iota(0) | std::views::transform([this](int) { return value; }) |
               std::views::take_while([](float current) { return current < 1; });
    }

private:
    float length = -1;
    float value = 1;
};

}

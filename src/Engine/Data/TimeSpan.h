#pragma once

#include "Engine/Core/Math.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{

/// A signed length of time, to the millisecond.
struct TimeSpan
{
    std::int64_t totalMilliseconds = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }

    // Whole days and what is left over, each with the span's sign.
    int Days() const { return SaturatingCast<int>(totalMilliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(totalMilliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(totalMilliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(totalMilliseconds / 1000 % 60); }
    int Milliseconds() const { return static_cast<int>(totalMilliseconds % 1000); }

    /// Without a pattern: [-][d.]hh:mm:ss. Pattern letters are d, h, m, s and f; quotes and \ mark literal text.
    std::string ToString(std::string_view pattern = {}) const;

    TimeSpan operator+(TimeSpan other) const { return {SaturatingAdd(totalMilliseconds, other.totalMilliseconds)}; }
    TimeSpan operator-(TimeSpan other) const
    {
        return {SaturatingSubtract(totalMilliseconds, other.totalMilliseconds)};
    }
    auto operator<=>(const TimeSpan&) const = default;
};

}

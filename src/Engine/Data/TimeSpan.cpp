/*
 * Turns seconds into whole milliseconds and formats a span by handing its parts, letter by letter,
 * to ExpandTimePattern.
 */
#include "Engine/Data/TimeSpan.h"

#include "Engine/Data/TimePattern.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine
{

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    // Far beyond the calendar, yet safe to add to any date.
    constexpr double Limit = 1e14;
    // NaN passes through clamp, and llround has no defined result for it, so it is caught first.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -Limit, Limit) * 1000)};
}

std::string TimeSpan::ToString(std::string_view pattern) const
{
    // The parts carry the span's sign, so they are taken from its magnitude. The lowest 64-bit
    // value has no positive twin, hence the saturation.
    const TimeSpan length{totalMilliseconds < 0 ? SaturatingSubtract<std::int64_t>(0, totalMilliseconds)
                                                : totalMilliseconds};
    if (pattern.empty() || pattern == "c")
        return (totalMilliseconds < 0 ? "-" : "") + length.ToString(length.Days() > 0 ? "d.hh:mm:ss" : "hh:mm:ss");

    return ExpandTimePattern(pattern, [&](char letter, int count) -> std::optional<std::string> {
        const auto padded = [count](int value) { return fmt::format("{:0{}}", value, count); };
        switch (letter)
        {
        case 'd': return padded(length.Days());
        case 'h': return padded(length.Hours());
        case 'm': return padded(length.Minutes());
        case 's': return padded(length.Seconds());
        case 'f': return SecondFraction(length.Milliseconds(), count);
        default: return std::nullopt;
        }
    });
}

}

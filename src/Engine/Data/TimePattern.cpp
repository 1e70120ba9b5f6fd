/*
 * Expands a pattern in one pass from left to right, asking the caller's `field` for the text of
 * each run of equal letters.
 */
#include "Engine/Data/TimePattern.h"

#include <fmt/format.h>

namespace Engine
{

std::string ExpandTimePattern(std::string_view pattern, const TimeField& field)
{
    std::string text;
    for (std::size_t at = 0; at < pattern.size();)
    {
        const char letter = pattern[at];
        if (letter == '\'' || letter == '"')
        {
            // A quote that is never closed runs to the end of the pattern, since npos is capped at
            // the size.
            const std::size_t close = std::min(pattern.find(letter, at + 1), pattern.size());
            text += pattern.substr(at + 1, close - at - 1);
            at = close + 1;
        }
        else if (letter == '\\')
        {
            text += pattern.substr(at + 1, 1);
            at += 2;
        }
        else
        {
            const std::size_t count = std::min(pattern.find_first_not_of(letter, at), pattern.size()) - at;
            if (letter != '%')
                text += field(letter, static_cast<int>(count)).value_or(std::string(count, letter));
            at += count;
        }
    }
    return text;
}

std::string SecondFraction(int milliseconds, int count)
{
    std::string digits = fmt::format("{:03}", milliseconds);
    // For 5 ms the digits are "005": a count of 2 cuts them to "00", a count of 5 pads them to
    // "00500".
    digits.resize(count, '0');
    return digits;
}

}

/*
 * Turns values into text by patterns known at run time. `FormatList` copies the pattern and hands
 * what stands between braces to `Fill`, which picks the argument, has `FormatArg::ToString` render
 * it and pads the result. `RenderNumber` reads a number's pattern as a letter with digits or as a
 * picture; apart from hex and the shortest form, both end as a `NumberStyle` that `Render` carries
 * out.
 */
#include "Engine/Data/Format.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Data/Strings.h"
#include "Engine/Data/Unicode.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

constexpr auto NotFound = std::string_view::npos;
// Bounds the padding that a pattern can ask for.
constexpr int MaxWidth = 1000;

/// Holds every 64-bit integer and every double exactly.
using Number = long double;

struct NumberStyle
{
    // 0 lets a fraction start with its point: 0.5 becomes `.5`.
    std::size_t minIntegers = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool grouped = false;
    std::string prefix;
    std::string suffix;
};

std::string Render(Number value, const NumberStyle& style)
{
    const std::string digits = fmt::format("{:.{}f}", std::abs(value), style.maxDecimals);
    const std::size_t point = std::min(digits.find('.'), digits.size());

    std::string integers = digits.substr(0, point);
    // A lone zero counts as no digits, so that `minIntegers` decides whether it shows.
    if (integers == "0")
        integers.clear();
    integers.insert(0, style.minIntegers - std::min(style.minIntegers, integers.size()), '0');
    // Works from the right, so that places still to come do not shift: 1234567 gets a comma at 4,
    // then at 1. The index is signed because it can end below zero.
    for (auto at = std::ssize(integers) - 3; style.grouped && at > 0; at -= 3)
        integers.insert(at, ",");

    std::string decimals = digits.substr(std::min(point + 1, digits.size()));
    // 1.50 with one to two decimals loses its last zero and becomes 1.5.
    while (decimals.size() > style.minDecimals && decimals.back() == '0')
        decimals.pop_back();

    // -0.001 with two decimals shows 0.00, without a sign.
    const bool negative = value < 0 && digits.find_first_not_of("0.") != NotFound;
    return (negative ? "-" : "") + style.prefix + integers + (decimals.empty() ? "" : ".") + decimals + style.suffix;
}

std::string Literal(std::string_view text)
{
    std::string literal(text);
    std::erase_if(literal, [](char c) { return c == '\\' || c == '\'' || c == '"'; });
    return literal;
}

std::string RenderPicture(Number value, std::string_view picture)
{
    // Sections: positive;negative;zero.
    const auto sections = Strings::Split(picture, ";");
    // -5 in `0;(0)` takes the second section and becomes `(5)`, as a section of its own replaces
    // the sign. In `0` alone it falls back to the first section, and `Render` adds the sign: `-5`.
    const std::size_t wanted = value < 0 ? 1 : value == 0 ? 2 : 0;
    const bool hasOwn = wanted < sections.size() && !sections[wanted].empty();
    picture = sections[hasOwn ? wanted : 0];
    if (hasOwn)
        value = std::abs(value);

    std::size_t first = picture.find_first_of("0#");
    if (first == NotFound)
        return Literal(picture);
    // The point belongs to the number: left in the prefix, `.00` would lose its decimals.
    if (first > 0 && picture[first - 1] == '.')
        --first;
    const std::size_t end = picture.find_last_of("0#") + 1;
    const std::string_view body = picture.substr(first, end - first);
    const std::string_view integers = body.substr(0, body.find('.'));
    const std::string_view decimals = body.substr(std::min(integers.size() + 1, body.size()));
    // `0%` turns 0.25 into `25%`; an escaped percent sign is plain text and does not scale.
    const bool percent = picture.find('%') != NotFound && picture.find("\\%") == NotFound;
    // `#,0.0#` asks for at least one integer digit, grouping, and one to two decimals. With no 0
    // among the decimals, `rfind` gives the largest value, and adding 1 wraps it to 0.
    return Render(percent ? value * 100 : value,
                  {.minIntegers = static_cast<std::size_t>(std::ranges::count(integers, '0')),
                   .minDecimals = decimals.rfind('0') + 1,
                   .maxDecimals = decimals.size(),
                   .grouped = integers.find(',') != NotFound,
                   .prefix = Literal(picture.substr(0, first)),
                   .suffix = Literal(picture.substr(end))});
}

std::string RenderHex(std::int64_t value, std::size_t width)
{
    // -1 becomes `ffffffff`; values outside `int` use 64 bits.
    const bool fitsInt = value == static_cast<int>(value);
    return fmt::format("{:0{}x}", fitsInt ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value),
                       width);
}

template <class T>
std::string RenderNumber(T value, std::string_view pattern)
{
    if (pattern.empty() || !std::isfinite(value))
        return fmt::to_string(value);

    const std::string_view precision = pattern.substr(1);
    // A letter takes up to two digits. `0.00` leaves here as a picture; `00` passes and becomes
    // one in the default case.
    if (precision.size() > 2 || precision.find_first_not_of("0123456789") != NotFound)
        return RenderPicture(value, pattern);

    // The same digits are a width for D and X but decimals for F, N and P, hence two readings with
    // their own fallbacks.
    const std::size_t width = ParseInt(precision).value_or(1);
    const std::size_t decimals = ParseInt(precision).value_or(2);
    switch (std::toupper(static_cast<unsigned char>(pattern[0])))
    {
    case 'G': return fmt::to_string(value);
    // At least 1, so that `D0` still shows a zero.
    case 'D': return Render(value, {.minIntegers = std::max<std::size_t>(width, 1)});
    case 'F': return Render(value, {.minDecimals = decimals, .maxDecimals = decimals});
    case 'N': return Render(value, {.minDecimals = decimals, .maxDecimals = decimals, .grouped = true});
    case 'P':
        return Render(Number(value) * 100,
                      {.minDecimals = decimals, .maxDecimals = decimals, .grouped = true, .suffix = "%"});
    case 'X':
    {
        const std::string digits = RenderHex(std::llrint(Number(value)), width);
        return pattern[0] == 'X' ? Strings::ToUpper(digits) : digits;
    }
    default: return RenderPicture(value, pattern);
    }
}

/// `place` is what stands between the braces.
std::optional<std::string> Fill(std::string_view place, std::span<const FormatArg> args)
{
    // `0,-8:F1` splits into index 0, width -8 and pattern `F1`. The first colon ends the head, so
    // `0:HH:mm` keeps its second one in the pattern.
    const std::string_view head = place.substr(0, place.find(':'));
    const std::size_t comma = head.find(',');
    const auto index = ParseInt(head.substr(0, comma));
    const auto width = comma == NotFound ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(args) || !width || *width < -MaxWidth || *width > MaxWidth)
        return std::nullopt;

    const std::string text = args[*index].ToString(place.substr(std::min(head.size() + 1, place.size())));
    // Text longer than the width is kept whole. 42 gets three spaces in front for width 5, and
    // behind for -5.
    const std::string padding(std::max(0, std::abs(*width) - Unicode::Utf16Length(text)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}

// Through its shortest text, so that 0.1f does not become 0.10000000149.
FormatArg::FormatArg(float number) : value(ParseDouble(fmt::to_string(number)).value_or(number)) {}

std::string FormatArg::ToString(std::string_view pattern) const
{
    return std::visit(
        [pattern]<class T>(const T& held) -> std::string {
            // Text ignores the pattern, and so do bools and characters, which are held as text.
            if constexpr (std::is_arithmetic_v<T>)
                return RenderNumber(held, pattern);
            else if constexpr (std::same_as<T, std::string>)
                return held;
            else
                return held.ToString(pattern);
        },
        value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args)
{
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at)
    {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}"))
        {
            text += pattern[++at];
            continue;
        }
        if (rest.starts_with('{'))
        {
            const std::size_t close = rest.find('}');
            if (const auto filled = close == NotFound ? std::nullopt : Fill(rest.substr(1, close - 1), args))
            {
                text += *filled;
                // Lands on the closing brace; the loop steps past it.
                at += close;
                continue;
            }
            Log::Error("Cannot fill \"{}\" with {} values", pattern, args.size());
        }
        // A place that could not be filled gets here with its opening brace, and the rest follows
        // as plain text.
        text += pattern[at];
    }
    return text;
}

}

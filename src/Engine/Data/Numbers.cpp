/*
 * Turns text into numbers and flags. The numeric parsers share one template that trims, drops a
 * plus sign and demands that `from_chars` use up all the rest; they differ only in type and base.
 */
#include "Engine/Data/Numbers.h"

#include "Engine/Data/Strings.h"

#include <charconv>
#include <cmath>

namespace Engine
{
namespace
{

template <class Number, class... Base>
std::optional<Number> Parse(std::string_view text, Base... base)
{
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    // For blank text the search gives npos, and npos + 1 wraps to 0, so the text becomes empty and
    // the parse fails.
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus, so that it is refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // "12px" stops short of the end; "inf" and "nan" parse as floats but are not finite.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}

std::optional<int> ParseInt(std::string_view text)
{
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return Parse<double>(text);
}

std::optional<std::uint32_t> ParseHex(std::string_view text)
{
    return Parse<std::uint32_t>(text, 16);
}

std::optional<bool> ParseBool(std::string_view text)
{
    const std::string word = Strings::ToLower(Strings::Trim(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

double RoundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // With the default rounding mode ties go to the even neighbour: 0.125 at two decimals becomes
    // 12.5, then 12, then 0.12.
    return std::nearbyint(value * scale) / scale;
}

}

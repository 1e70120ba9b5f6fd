#pragma once

#include "Engine/Data/DateTime.h"

#include <array>
#include <concepts>
#include <span>
#include <variant>

namespace Engine
{

/// One value for a pattern that is known only at run time.
class FormatArg
{
public:
    template <class T>
        requires std::integral<T> || std::is_enum_v<T>
    FormatArg(T number) : value(static_cast<std::int64_t>(number))
    {
    }
    FormatArg(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArg(char letter) : value(std::string(1, letter)) {}
    FormatArg(float number);
    FormatArg(double number) : value(number) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(DateTime time) : value(time) {}
    FormatArg(TimeSpan span) : value(span) {}

    std::string ToString(std::string_view pattern = {}) const;

private:
    std::variant<std::int64_t, double, std::string, DateTime, TimeSpan> value;
};

/// One value in a pattern: N0, D4, F1, P0, X2, or a picture such as 00, #,0 or 0.00. Exact halves round to even.
/// Dates and time spans take their own patterns.
inline std::string FormatValue(const FormatArg& value, std::string_view pattern = {})
{
    return value.ToString(pattern);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// Fills {0} and {0,width:pattern}; doubled braces are literal. A place that cannot be filled is logged and kept.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    return FormatList(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

}

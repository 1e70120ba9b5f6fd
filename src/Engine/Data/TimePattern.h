#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

/// The text for a run of `count` equal letters; empty for letters that stand for themselves.
using TimeField = std::function<std::optional<std::string>(char letter, int count)>;

/// Walks a date or time-span pattern. Text in quotes or after \ is literal; % marks a lone letter.
std::string ExpandTimePattern(std::string_view pattern, const TimeField& field);

/// The first `count` decimals of a second.
std::string SecondFraction(int milliseconds, int count);

}

#pragma once

#include "Engine/Core/Namespaces.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine
{

// The whole text must be the number, but for a sign and white space round it. Overflow is no number.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// Hexadecimal digits without a prefix.
std::optional<std::uint32_t> ParseHex(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// 0.5 gives 0, 1.5 and 2.5 give 2.
double RoundHalfEven(double value, int decimals = 0);

}

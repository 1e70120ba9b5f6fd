/*
 * Stores a play's variables as text and parses them into numbers only when a reader asks.
 */
#include "Vestra/Story/Driver/Texts/BlackBoard.h"

#include "Engine/Data/Numbers.h"

#include <fmt/format.h>

namespace Vestra::Story::Driver
{

std::optional<int> ParamValue::AsInt() const
{
    return ParseInt(value);
}

std::optional<float> ParamValue::AsFloat() const
{
    return ParseFloat(value);
}

std::optional<ParamValue> BlackBoard::Get(std::string_view key) const
{
    const auto found = parameters.find(key);
    // An unknown key gives an empty optional, unlike a key that was set to an empty string.
    return found == parameters.end() ? std::nullopt : std::optional(ParamValue{found->second});
}

void BlackBoard::Set(const std::string& key, float value)
{
    Set(key, fmt::format("{}", value));
}

}

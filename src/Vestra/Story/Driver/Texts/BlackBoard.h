/*
 * Keeps story variables as strings in a map: the setters turn numbers into text, and the value
 * handed out parses them back.
 */
#pragma once

#include "Engine/Core/Namespaces.h"

#include <map>
#include <optional>
#include <string>

namespace Vestra::Story::Driver
{

struct ParamValue
{
    const std::string& AsString() const { return value; }
    std::optional<int> AsInt() const;
    std::optional<float> AsFloat() const;

    // A copy of the stored text, so a later `Set` does not change a value already fetched.
    std::string value;
};

/// The variables of one play, which texts name as %KEY%.
class BlackBoard
{
public:
    using Parameters = std::map<std::string, std::string, std::less<>>;

    BlackBoard() = default;
    explicit BlackBoard(Parameters parameters) : parameters(std::move(parameters)) {}

    std::optional<ParamValue> Get(std::string_view key) const;
    void Set(const std::string& key, std::string value) { parameters[key] = std::move(value); }
    void Set(const std::string& key, float value);
    void Set(const std::string& key, int value) { Set(key, std::to_string(value)); }

private:
    // Its transparent comparer lets `Get` search by string view without building a string.
    Parameters parameters;
};

}

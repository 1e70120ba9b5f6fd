#pragma once

#include "Engine/Data/Json.h"

#include <cstdint>
#include <vector>

namespace Sandbox
{

using namespace Engine;

/// A forgiving view into JSON that something else keeps: whatever is absent reads as empty, and tests false.
class Row
{
public:
    Row() = default;
    explicit Row(const Json& json [[clang::lifetimebound]]) : json(&json) {}

    explicit operator bool() const { return json && !json->is_null(); }

    Row operator[](std::string_view key) const;
    std::string Text(std::string_view key) const { return (*this)[key].Text(); }
    /// Also reads digits in a string, which is how web pages send numbers.
    std::int64_t Int(std::string_view key) const;
    /// A whole number reads as well.
    double Number(std::string_view key) const;
    std::vector<Row> List(std::string_view key) const;
    /// The first row of the list whose field holds this text.
    Row Find(std::string_view list, std::string_view field, std::string_view text) const;

    std::string Text() const;
    /// A copy.
    JsonObject Object() const;

private:
    const Json* json = nullptr;
};

}

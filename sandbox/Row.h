#pragma once

#include "Engine/Data/Json.h"

#include <concepts>
#include <cstdint>
#include <utility>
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
    /// Also reads digits in a string, which is how web pages send numbers. A number that `Number` cannot hold, or one
    /// with a fraction, refuses the batch, rather than wrap round into one that it can or read as 0; so does text that
    /// is not digits alone (with a '-' before them for a negative), such as "+1", " 1", "1.5", "0x10" or "".
    template <std::integral Number = std::int64_t>
    Number Int(std::string_view key) const
    {
        const std::int64_t value = Whole(key);
        if (!std::in_range<Number>(value))
            RefuseOutOfRange(key);
        return static_cast<Number>(value);
    }
    /// A whole number reads as well.
    double Number(std::string_view key) const;
    std::vector<Row> List(std::string_view key) const;
    /// The first row of the list whose field holds this text.
    Row Find(std::string_view list, std::string_view field, std::string_view text) const;

    std::string Text() const;
    /// A copy.
    JsonObject Object() const;

private:
    std::int64_t Whole(std::string_view key) const;
    static std::int64_t WholeOf(double value, std::string_view key);
    [[noreturn]] static void RefuseOutOfRange(std::string_view key);

    const Json* json = nullptr;
};

}

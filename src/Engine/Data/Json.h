#pragma once

#include "Engine/Core/Namespaces.h"

#include <boost/json/value.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

/// Objects keep their member order, and integers stay apart from doubles.
using Json = boost::json::value;
using JsonObject = boost::json::object;
using JsonArray = boost::json::array;

/// What a parse may make. A dense text costs far more than its bytes: a zero of two bytes becomes a value of sixteen,
/// and as many again while the parser holds it.
struct JsonBudget
{
    /// Scalars, arrays, objects and the keys of their members.
    std::size_t values;
    /// Of keys and strings, as they are once read.
    std::size_t textBytes;

    /// For a text of at most `mostBytes`: a value for every eight of them, about the densest of real data.
    static constexpr JsonBudget ForBytes(std::size_t mostBytes) { return {mostBytes / 8, mostBytes}; }
};

/// None unless the whole text is one JSON document. A byte order mark is skipped.
std::optional<Json> ParseJson(std::string_view text);
/// The same, and none when the document would make more than the budget allows; that is told before any is made.
std::optional<Json> ParseJson(std::string_view text, const JsonBudget& budget);

std::string WriteJson(const Json& json);
std::string WriteJsonIndented(const Json& json);

}

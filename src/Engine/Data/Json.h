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

/// None unless the whole text is one JSON document. A byte order mark is skipped.
std::optional<Json> ParseJson(std::string_view text);

std::string WriteJson(const Json& json);
std::string WriteJsonIndented(const Json& json);

}

#pragma once

#include "Engine/Data/Json.h"

#include <string_view>

namespace App::Common::Api
{

/// The most entries that a list of an action's result may hold, counted over every list at its place: the keys that
/// lead to it from the result, joined by "/", so that a list within the entries of another counts over all of them.
/// The place of a result that is itself a list is empty.
std::size_t MostEntries(std::string_view action, std::string_view place, bool isMaster);

/// Whether no list of an action's result holds more entries than its bound. Past one the result cannot be read, since
/// its records would take far more memory and time than the answer's bytes suggest: a zero is two bytes.
bool ListsWithinBounds(std::string_view action, const Json& data, bool isMaster);

}

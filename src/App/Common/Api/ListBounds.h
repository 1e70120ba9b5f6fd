#pragma once

#include "Engine/Data/Json.h"

#include <string_view>

namespace App::Common::Api
{

/// Whether no list of an action's result holds more entries than its bound. Past one the result cannot be read, since
/// its records would take far more memory and time than the answer's bytes suggest: a zero is two bytes. A list's
/// entries count over every list at its place, the keys that lead to it from the result, so that a list within the
/// entries of another counts over all of them.
bool ListsWithinBounds(std::string_view action, const Json& data, bool isMaster);

}

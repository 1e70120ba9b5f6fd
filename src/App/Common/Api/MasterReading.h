#pragma once

#include "Engine/Data/Json.h"

#include <string_view>

namespace App::Common::Api
{

/// Whether a master action's result reads as its record, with no value that its field cannot take (see
/// `RecordFaults`). True for an action that no record reads.
bool ReadsAsItsRecord(std::string_view actionName, const Json& data);

}

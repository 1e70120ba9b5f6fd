#pragma once

#include "Engine/Core/Namespaces.h"

#include <cstdint>
#include <string>

namespace App::Common::Utility::AppUnixTime
{

inline constexpr int LoginDateLimit = 90;

/// How long ago, by the device's clock: in days, in begun hours, or in begun steps of five minutes.
std::string GetLastLoginTime(std::int64_t timestamp);

}

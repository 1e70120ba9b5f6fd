#pragma once

#include "Engine/Data/Json.h"
#include "tools/playtest/Player.h"

namespace Playtest
{

/// Runs one line of `./dev drive`. The answer holds "ok", and "error" when that is false.
JsonObject RunCommand(Player& player, std::string_view line);

}

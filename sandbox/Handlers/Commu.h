#pragma once

#include "sandbox/Call.h"

namespace Sandbox
{

/// Up to the level cap. Gives the "commu_add_point_list" of a result.
JsonArray AddCommuPoints(Call& call, const std::string& charaCd, int points);
int WaitingCommuBonuses(const Call& call);

}

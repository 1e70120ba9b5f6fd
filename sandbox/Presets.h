#pragma once

#include "sandbox/Call.h"

namespace Sandbox
{

void MakeNewcomer(Call& call);
/// Plays a newcomer forward through the real handlers, so that the result is a state that play can reach.
void MakeVeteran(Call& call, const Handlers& handlers);

}

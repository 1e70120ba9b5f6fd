#pragma once

#include "tools/playtest/Player.h"

namespace Playtest
{

/// From the subscription shop's buy button to its last question: the terms when they are new to the device, and the
/// first confirmation.
void SubscribeUpToTheLastQuestion(Player& player);

}

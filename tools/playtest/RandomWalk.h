#pragma once

#include "tools/playtest/Player.h"

namespace Playtest
{

/// How far a new player who taps at random got: taps until the home page first showed and until the tutorial ended,
/// none for what was never reached.
struct FirstRunWalk
{
    std::optional<int> home;
    std::optional<int> tutorialEnd;
    int taps = 0;
};

/// A new player who taps at random from the first start, never waiting for the screen to settle: mostly a control,
/// the one tapped least of two, now and then a point anywhere, a drag, the back key or a name typed. A page that fills
/// the screen is tapped a few times over, as a reader does. Walks until the tutorial has ended or `most` taps are
/// spent.
FirstRunWalk WalkTheFirstRunAtRandom(Player& player, std::uint32_t seed, int most);

}

#pragma once

#include "tools/playtest/Player.h"

/// Steps through the plays that a player sits through: a draw and a mini-game round.
namespace Playtest
{

/// From a draw's animation, tapping on and skipping where it can, until the result opens.
void UntilGachaResult(Player& player);
/// From a mini-game round's animation, through the box of that name, until the result's bonus is taken.
void PlayMinigameThrough(Player& player, std::string_view box);
/// The same, until the result's bonus is offered.
void PlayMinigameUntilBonus(Player& player, std::string_view box);
/// Until the mini-game result has shown all it shows.
void UntilMinigameResultEnds(Player& player);

}

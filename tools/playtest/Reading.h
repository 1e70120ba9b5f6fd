#pragma once

#include "tools/playtest/Player.h"

/// Steps for a player in any of the story players. Each first waits until a story is under way.
namespace Playtest
{

/// Until a story has faded in and takes taps.
void UntilReading(Player& player);
/// Taps through the pages until `isThere`, taking that option (from 1) of every choice.
void ReadUntil(Player& player, std::string_view what, const std::function<bool()>& isThere, int option = 1);
void ReadUntilText(Player& player, std::string_view text, int option = 1);
void ReadUntilChoice(Player& player);
/// Returns as the story ends; what follows is for `UntilControl` or `UntilText`.
void ReadToEnd(Player& player, int option = 1);
/// From a chapter of the prologue under way, each chapter to its end and on from its end card, until the last end
/// card offers the choice of a partner.
void ReadThePrologue(Player& player);
/// Takes the way out that the settings dialog offers.
void LeaveStory(Player& player);

}

#pragma once

#include "tools/playtest/FirstRun.h"

namespace Playtest
{

/// Where a new player's road through the tutorial stops, for whoever walks it to look about.
enum class RoadStop
{
    PartnerChosen,
    /// The home page, which sends the player on to the gacha alone.
    HomeBeforeTheDraw,
    FirstDrawn,
    MinigamePlayed,
    /// The home page, where the story alone leads on.
    HomeBeforeTheStory,
    /// The present box, its first presents not yet received.
    FirstPresents,
    /// The home page with everything open.
    End,
};

/// A new player's road by tapping alone, from the first start through the terms, the download, the name, the
/// prologue, the partner, the first draw, the deck, the mini-game and the story list, to the home page with
/// everything open. It asks the server nothing, so that it can walk a client that runs apart from its server.
void WalkTheTutorial(Player& player, const std::function<void(RoadStop)>& lookAbout = {},
                     const HandOverWatch& inTheGap = {});

}

#pragma once

#include "tools/playtest/Player.h"

/// Each changes the veteran's story on the server, for the story list that is opened next.
namespace Playtest
{

struct Purse
{
    int freeTickets = 0;
    int limitedTickets = 0;
    int tickets = 0;
    int gems = 0;
    int keys = 0;
};

void SetPurse(Player& player, const Purse& purse);
/// Also marks the common chapter as read, unless that is the chapter.
void SetReading(Player& player, const Sandbox::Reading& reading);
void AwaitRouteChoice(Player& player, int loveA, int loveB);
/// At the end of route A.
void AwaitEpilogueChoice(Player& player, int loveA, int loveB);
/// Makes a first-time tutorial due again.
void ForgetFirstUse(Player& player, const std::string& keyName);

/// Opens the story list and taps a control of its first chapter.
void TapInStoryList(Player& player, const std::string& control = "Chapter");
/// With an empty purse, taps the first chapter's story of the other's point of view as if for the first time, and
/// skips its explanation, up to the key that it gives.
void UntilThePovKeyGift(Player& player);

}

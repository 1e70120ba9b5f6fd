#pragma once

#include "tools/playtest/Player.h"

/// Steps on the real road into the game, which `Player::LogIn` cuts short.
namespace Playtest
{

/// A step of the first run that closes, or a screen that the first run enters, whose next step opens only after a
/// load or a request. The road names it as soon as it has tapped the way on, before the next step stands.
enum class HandOver
{
    TermsAgreed,
    DownloadDone,
    NameConfirmed,
    PrologueEnded,
    PartnerChosen,
    PartnerConfirmed,
    CardReceived,
    Welcomed,
    DrawTopEntered,
    DrawPaid,
    DeckEntered,
    DeckReady,
    MinigameLeft,
    HomeAgain,
    StoryListEntered,
};

/// Called as the road hands over; whoever walks it may tap about in the gap, and the road then goes on.
using HandOverWatch = std::function<void(HandOver)>;

/// Taps the control, and lets whoever watches know of the hand-over that it starts.
void TapAndHandOver(Player& player, std::string_view control, HandOver handOver, const HandOverWatch& inTheGap);

/// Until the title takes taps, agreeing to the terms if they are asked.
void UntilTitle(Player& player, const HandOverWatch& inTheGap = {});
/// From wherever the title is coming up, until the download asks for its confirmation.
void UntilDownloadConfirm(Player& player);
/// The same, and on through the download until its last button shows. The opening movie is left out.
void UntilDownloaded(Player& player);
/// From the first partner selection's opening, through its outline, the character of that name and the welcome,
/// until the home page is asked for.
void ChooseFirstPartner(Player& player, std::string_view name, const HandOverWatch& inTheGap = {});

}

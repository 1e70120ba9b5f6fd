#pragma once

#include "tools/playtest/Player.h"

/// Steps on the real road into the game, which `Player::LogIn` cuts short.
namespace Playtest
{

/// Until the title takes taps, agreeing to the terms if they are asked.
void UntilTitle(Player& player);
/// From wherever the title is coming up, until the download asks for its confirmation.
void UntilDownloadConfirm(Player& player);
/// The same, and on through the download until its last button shows. The opening movie is left out.
void UntilDownloaded(Player& player);
/// From the first partner selection's opening, through its outline, the character of that name and the welcome,
/// until the home page is asked for.
void ChooseFirstPartner(Player& player, std::string_view name);

}

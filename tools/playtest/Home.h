#pragma once

#include "sandbox/Call.h"
#include "tools/playtest/Player.h"

/// Steps to the home page as a returning player takes them.
namespace Playtest
{

/// Closes the home page's start-up popups as they come, reading the login story if one plays, until the queue ends
/// or one of them leads to another scene.
void PassTheHomeQueue(Player& player);
/// The same, until a popup shows that text.
void PassTheHomeQueueUntil(Player& player, std::string_view text);
/// From the app's start, through the terms, the title and the download if there is one, to the home page past its
/// popups.
void UntilHome(Player& player);
/// The home page by the footer, past its popups.
void GoHome(Player& player);
/// A home page on show was drawn before the server changed what it shows: the player comes to it again.
void ComeHomeAgain(Player& player);
/// The home page as `Open` reaches it, past its popups, and then those taps, each settled.
void TapFromHome(Player& player, const std::vector<std::string>& controls);
/// The first visit of the day `days` after the settled home page's, by the footer, after `change` to the player on
/// the server, up to the popup that shows `text`.
void HomeDaysLater(Player& player, int days, std::string_view text,
                   const std::function<void(Sandbox::Call&)>& change = {});
/// On an event's home page: whether one of the controls takes a tap, now or once the page's interface has been
/// hidden and shown again.
bool CanTapAnyAroundTheInterfaceSwitch(Player& player, const std::vector<std::string>& controls);

}

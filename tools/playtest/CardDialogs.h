#pragma once

#include "App/CommonUI/CardPopups/CardDetailPopupController.h"
#include "tools/playtest/Player.h"

/// Steps for the card popups, which have no screen of their own.
namespace Playtest
{

/// Logs in and gives the player that card at that level, and that many spar items in all.
void OwnCard(Player& player, const std::string& cardCd, int level, int spars);
/// Places the popups, opens the card's detail and settles.
Ref<App::CardDetailPopupController> OpenCardDetail(Player& player, const std::string& cardCd,
                                                   App::CommonUI::CardPopups::CardDetailActions actions = {});
/// Taps a control and waits for the popup that it leads to, which shows that text.
void TapThrough(Player& player, std::string_view control, std::string_view text);

}

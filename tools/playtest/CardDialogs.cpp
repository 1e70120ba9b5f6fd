/*
 * Sets up the sandbox server's player and drives the card popups through taps and waits.
 */
#include "tools/playtest/CardDialogs.h"

#include "Engine/UI/Node.h"
#include "sandbox/Economy.h"

namespace Playtest
{

using App::CardDetailPopupController;

void OwnCard(Player& player, const std::string& cardCd, int level, int spars)
{
    player.LogIn();
    player.server.Edit([&](Sandbox::Call& call) {
        // Both lines assign: an owned card is replaced whole, and 5 spars leave 5, whatever was
        // there before.
        call.player.cards[cardCd] = {.at = call.now, .level = level};
        call.player.items[Sandbox::ItemCd::Spar] = spars;
    });
}

Ref<CardDetailPopupController> OpenCardDetail(Player& player, const std::string& cardCd,
                                              App::CommonUI::CardPopups::CardDetailActions actions)
{
    player.LogIn();
    auto popup = player.Find<CardDetailPopupController>();
    // A popup from an earlier call is used again, so that no second one is placed.
    if (!popup)
        popup = player.Place<CardDetailPopupController>(CardDetailPopupController::Make());
    popup->SetupToShow(cardCd, std::move(actions));
    player.Settle();
    return popup;
}

void TapThrough(Player& player, std::string_view control, std::string_view text)
{
    player.Tap(control);
    player.UntilText(text);
    player.Settle();
}

}

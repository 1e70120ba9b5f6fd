/*
 * Builds the menu of the card screens: three buttons in a column, each wired to a click handler of
 * the controller. `MenuEntry` puts the button and its animator into the controller's fields,
 * through which the controller later starts the clips.
 */
#include "App/Card/CardTopSceneController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "Engine/Animation/Animator.h"

namespace App::Card
{

using namespace Theme;

namespace
{

/// Each button rises into place a little after the one above it.
Node MenuEntry(Ref<CommonButton>& button, Ref<Animator>& animation, std::string_view icon, std::string_view key,
               float delay)
{
    const Node face = Row({.spacing = Space::L, .padding = {Space::L, Space::M}}, Icon(icon, 96),
                          Heading(key, {.size = TypeSize::Title, .singleLine = true}).Grow(),
                          Glyph("glyph_arrow", 32, Palette::Gold));
    const Node node = CellButton(face).Height(180).Name(std::string(key)).Into(button).Alpha(0).With(animation);
    // The entry begins with alpha 0 and its clip does not start by itself, so it stays invisible
    // until `PlayButtonAnimations` runs.
    animation->playsAutomatically = false;
    // The second key of each track holds the start value until `delay`: with 0.1 the entry waits
    // until 0.1 and is in place at 0.4.
    animation->Add(Clip(CardTopSceneController::ButtonAnimationFade, delay + 0.3f)
                       .Track("", Property::Alpha, {{0, 0}, {delay, 0}, {delay + 0.3f, 1, Ease::OutQuad}})
                       .Track("", Property::OffsetY, {{0, -24}, {delay, -24}, {delay + 0.3f, 0, Ease::OutBack}}));
    return node;
}

}

Node CardTopLayout(CardTopSceneController& c)
{
    const Node menu = Column(
        {.spacing = Space::L, .justify = Justify::Center},
        MenuEntry(c.deckButton, c.deckButtonAnimation, "icon_deck", "CARD_TOP_DECK", 0)
            .OnClick(Bind(&c, &CardTopSceneController::OnClickDeckButton)),
        MenuEntry(c.cardListButton, c.cardListButtonAnimation, "icon_card", "CARD_TOP_CARD_LIST", 0.1f)
            .OnClick(Bind(&c, &CardTopSceneController::OnClickCardListButton)),
        MenuEntry(c.cardUpgradeButton, c.cardUpgradeAnimation, "common_icon_charm", "CARD_TOP_CARD_UPGRADE", 0.2f)
            .OnClick(Bind(&c, &CardTopSceneController::OnClickCardUpgrade)));
    return Theme::Screen(Backdrop::Paper, menu);
}

}

/*
 * Builds the node trees of the featured-card cell and its dialog, and binds their parts to the
 * fields that SetupCell and SetupContent fill later.
 */
#include "App/Common/UI/UI.h"
#include "App/Gacha/GachaPickupCell.h"

namespace App::Gacha
{

using namespace Theme;

namespace
{

// The shape of a card's long picture, so that the name beside it has the room.
constexpr Vec2 LongPicture{130, 290};

// Texts start empty here because SetupCell writes them for each card; only the fixed labels carry
// a key.
Node PickupCellLayout(GachaPickupCell& c)
{
    const Node skill = Row({.spacing = Space::XS}, RawPicture().Size(36).Into(c._collectItemThumbnail),
                           Label({}, {.size = 20, .color = Palette::Rose}).Into(c._skillParamText))
                           .Into(c._skillObject);
    // Both tags start hidden, and SetupCell turns each one on or off by the card's stories and
    // illustration flag.
    const Node marks =
        Row({.spacing = Space::XS}, Tag("EVENT_BONUS_STORY_MARK", Palette::Sea).Hidden().Into(c._storyIcon),
            Tag("GACHA_PICKUP_ILLUST_CHANGE", Palette::Bronze).Hidden().Into(c._illustChangeObject));
    const Node details =
        Column({.spacing = Space::XS}, Heading({}, {.size = TypeSize::Body}).Into(c._cardNameText),
               Caption({}, {.color = Palette::Muted}).Into(c._voiceActorText),
               Row({.spacing = Space::S}, Label({}, {.color = Palette::Bronze, .bold = true}).Into(c._rarityText),
                   Label("GACHA_PICKUP_CARD_CHARM_TITLE", {.color = Palette::Muted}), Value().Into(c._parameterText)),
               skill, marks);
    const Node picture = RawPicture()
                             .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
                             .Size(LongPicture)
                             .Into(c._cardImage);
    const Node row = Row({.spacing = Space::M, .padding = Space::S}, picture, details.Grow(),
                         IconButton("glyph_voice").Name("PickupCellVoice").Into(c._voiceButton));
    // Bg is a panel of its own beside the row, so SetupContent can switch it off without hiding
    // the cell's contents.
    return Stack(Panel(PanelKind::Cell).Fill().Into(c.Bg), row).Name("PickupCell");
}

}

Node GachaPickupCell::Make()
{
    return Build<GachaPickupCell>(PickupCellLayout);
}

Node GachaPickupModalController::Make()
{
    // Registers the three parts as templates; SetupContent makes one copy of the cell per card and
    // one of the line between neighbours.
    return Build<GachaPickupModalController>([](GachaPickupModalController& c) {
        return Node()
            .Template(c._gachaPickupModalContent, DialogContent())
            .Template(c._pickupCell, GachaPickupCell::Make())
            .Template(c._line, Divider());
    });
}

}

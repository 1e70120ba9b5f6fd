/*
 * Lays out one bonus row with the three reward-cell templates inside it, writing each part into
 * the slots of the row and cell objects. Optional parts such as the early notice, the description
 * and the banner start hidden, so filling a row means switching on what it needs. The row kind
 * decides only the emblems here, while the cell kind decides whether a cell has the value line or
 * the button.
 */
#include "App/EventBonusList/EventBonusListLayouts.h"

#include "App/Common/UI/UI.h"

namespace App::EventBonusList
{

using namespace Theme;

namespace
{

constexpr float CellHeight = 168;
constexpr float ThumbnailSize = 120;

enum class CellKind
{
    WithParam,
    Normal,
    WithButton
};

// The three kinds share one skeleton; a part that a kind lacks is replaced by a hidden node. The
// height is fixed, so a cell takes the same space whether or not its contents are hidden.
Node RewardCellLayout(EventBonusListAnyCell& c, CellKind kind, const RowLayoutOptions& options)
{
    c.hidesOutsideBand = options.hidesOutsideBand;
    const Node picture = Stack(Thumbnail(ThumbnailSize).Into(c.thumbnailImage),
                               Icon("icon_story", 40).Anchor(Corner::TopRight).Hidden().Into(c.storyIconObject))
                             .Size(ThumbnailSize);
    const Node values = Row({.spacing = Space::M}, Caption({}, {.color = Palette::Bronze}).Into(c.rarityValueText),
                            Caption({}, {.color = Palette::Rose}).Into(c.charmValueText));
    const Node texts =
        Column({.spacing = Space::XS, .justify = Justify::Center},
               Row({.spacing = Space::S},
                   Label({}, {.align = TextAnchor::MiddleLeft, .bold = true}).Grow().Into(c.itemNameText),
                   Caption({}, {.color = Palette::Bronze, .singleLine = true}).Hidden().Into(c.itemNumText)),
               kind == CellKind::WithParam ? values : Node().Hidden(),
               Caption({}, {.size = TypeSize::Tiny, .color = Palette::Muted, .align = TextAnchor::MiddleLeft})
                   .Into(c.itemDescriptionText));
    // The same node supplies two slots, the button for clicks and its text for the wording, which
    // starts as the options' key.
    const Node button = SmallButton(options.buttonKey).Name("RewardButton").Into(c.playButton).Into(c.playButtonText);
    const Node content = Row({.spacing = Space::M, .padding = {Space::M, Space::S}}, picture, texts.Grow(),
                             kind == CellKind::WithButton ? button : Node().Hidden());
    const Node stamp = Picture("common_stamp_get").Size(84).Anchor(Corner::TopRight, {-Space::S, -Space::XS}).Hidden();
    // The band shows and hides what follows the first child, so the stamp keeps its own state inside.
    return Stack(Backed(Stack(), PanelKind::Inset), Stack(content, stamp.Into(c.completeImageObject)))
        .Height(CellHeight)
        .Name("RewardCell");
}

}

Node BonusRowLayout(EventBonusListRootCell& c, const RowLayoutOptions& options)
{
    const bool isRanking = options.kind == RowKind::Ranking || options.kind == RowKind::PartnerRanking;
    // The order of the emblems counts. Ranking rows have the medals for ranks 1 to 3 and then one
    // more icon; other rows have the star first, so an ending's emblem stands one place after its
    // place in EndingLooks.
    std::vector<Node> emblems;
    if (isRanking)
    {
        for (const char* medal : {"common_rank_1", "common_rank_2", "common_rank_3", "icon_ranking"})
            emblems.push_back(Picture(medal).Size(44));
    }
    else
    {
        emblems.push_back(Glyph("glyph_star", 30, Palette::Gold));
        for (const CommonUI::EndingLook& look : CommonUI::EndingLooks)
            emblems.push_back(Picture(look.emblem).Size(36));
    }
    const Node label =
        Row({.spacing = Space::S}, CommonUI::Switch(c.bonusEmblem, emblems).Size(isRanking ? 44 : 36),
            Heading({}, {.size = TypeSize::Body, .align = TextAnchor::MiddleLeft}).Grow().Into(c.bonusLabelText))
            .Into(c.bonusLabel);
    const Node early =
        Column({.spacing = Space::XS},
               Body({}, {.size = TypeSize::Caption, .align = TextAnchor::MiddleLeft}).Into(c.startDashDescriptionText),
               Caption({}, {.color = Palette::Rose, .align = TextAnchor::MiddleLeft, .bold = true})
                   .Into(c.startDashLimitText))
            .Hidden()
            .Into(c.startDashDescriptionObject);
    const Node description =
        Column({}, Body({}, {.size = TypeSize::Caption, .color = Palette::Muted}).Into(c.bonusDescriptionText))
            .Hidden()
            .Into(c.bonusDescriptionObject);
    const Node banner = RawPicture().Height(150).Hidden().Into(c.bonusBannerImage);
    // The slot is only filled by the line above, so the fit can't be set earlier.
    c.bonusBannerImage->SetFit(RawImage::Fit::Contain);
    // All three cells start hidden, so a row shows no reward until it is filled.
    const Node cells = Column({.spacing = Space::S},
                              Build(RewardCellLayout, CellKind::WithParam, options).Hidden().Into(c.cellWithParam),
                              Build(RewardCellLayout, CellKind::Normal, options).Hidden().Into(c.cellNormal),
                              Build(RewardCellLayout, CellKind::WithButton, options).Hidden().Into(c.cellWithButton))
                           .Into(c.cellParent);
    // The spacer, heading, early notice, description, banner and cells keep this order from top to
    // bottom, whichever of them are switched on.
    const Node body =
        Column({.spacing = Space::S, .padding = Space::M}, Stack().Height(Space::S).Hidden().Into(c.spaceObject), label,
               early, description, Stack().Hidden().Into(c.nonDescriptionObject), banner, cells);
    return Backed(body, PanelKind::Cell).Name("BonusRow");
}

}

/*
 * Builds the node tree of the gacha line-up screen and of its rate dialog. The layout functions
 * create the widgets and store references to them, through Into, in the fields of the controllers,
 * which later set texts, pictures and visibility. GachaItemListLayout joins the parts: a balance
 * row and the gacha's name on top, one scroll area with the pickups and rate groups below, and two
 * dialogs added to the screen. Cell layouts are handed to the grids as functions, since only rows
 * in view have cells.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDetail/ItemDetailModalController.h"
#include "App/CommonUI/Theme/Lists.h"
#include "App/Gacha/GachaPickupCell.h"
#include "App/GachaItemList/GachaItemListController.h"
#include "App/GachaItemList/GachaRateDetailModalController.h"

namespace App::GachaItemList
{

using namespace Theme;

namespace
{

// Side of the square cell. The picture is 10 smaller, so 106, and centred, which leaves a border
// of 5 on each side.
constexpr float ThumbnailSize = 116;

Node ThumbnailLayout(GachaItemThumbnailController& c)
{
    // The marks and the count start hidden, and GachaItemThumbnailController::Init switches them
    // for each present. It uses these references unchecked, so none of the Into calls can be
    // dropped.
    const Node cell =
        Stack(Panel(PanelKind::Cell).Size(ThumbnailSize),
              RawPicture()
                  .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
                  .Size(ThumbnailSize - 10)
                  .Anchor(Corner::Center)
                  .Into(c._thumbnailImage),
              Tag("GACHA_PICKUP_MARK", Palette::Rose).Anchor(Corner::TopLeft, {-4, 4}).Hidden().Into(c._pickupIcon),
              Tag("EVENT_BONUS_STORY_MARK", Palette::Sea)
                  .Anchor(Corner::BottomLeft, {-4, -4})
                  .Hidden()
                  .Into(c._storyIcon),
              Label({}, {.size = 24, .color = Palette::Ink, .bold = true})
                  .Anchor(Corner::BottomRight, {-8, 6})
                  .Hidden()
                  .Into(c._itemCountText))
            .Size(ThumbnailSize);
    // The button wraps the whole cell, not just the picture.
    return Tappable(cell).Into(c._myButton).Name("LineupItem");
}

Node PickupLayout(GachaPickupListCell& c)
{
    // GachaPickupCell builds its own view; the list cell only keeps the reference on which
    // UpdateContent calls SetupCell.
    return Gacha::GachaPickupCell::Make().Into(c.pickupCell);
}

/// A rate group: its label above a grid of thumbnails, which lies in the line-up's scroll area with the others.
Node RateGroup(GachaItemListController& c, std::string_view labelKey, Ref<GachaItemGridView>& content)
{
    GachaItemListController::RateContainers containers;
    const Node label = SectionTitle(labelKey).Into(containers.LabelBase);
    // The grid does not scroll by itself, as the area around all groups does that. With 5 columns,
    // 12 presents take 3 rows, the last holding 2.
    const Node grid = CellGrid<GachaItemGridView>(ThumbnailLayout,
                                                  {.columns = 5, .spacing = Space::S, .padding = {}, .scrolls = false})
                          .Into(content);
    // Has to follow the statement above, whose Into fills `content`; until then there is no grid
    // to ask for its owner.
    containers.Content = content->Owner();
    // Holding label and grid in one entry lets InitItemIcons hide an empty group together with its
    // heading.
    c._rateContainers.push_back(containers);
    return Column({.spacing = Space::S}, label, grid);
}

Node StatusRow(GachaItemListController& c)
{
    // `value` is an output: it receives the text widget for the amount, which MakeDataModel fills
    // in later.
    const auto balance = [](std::string_view icon, std::string_view key, Ref<CommonText>& value) {
        return Row({.spacing = Space::XS}, Icon(icon, 40),
                   Column({.spacing = 0}, Label(key, {.size = 18, .color = Palette::Muted}), Value().Into(value)));
    };
    // The purchase button is part of the gem node, so it disappears together with the gem balances
    // on the coin tab.
    const Node gems = Row({.spacing = Space::M}, balance("common_icon_dia", "FREE_GEM_TYPE", c._gemFreeText),
                          balance("common_icon_dia", "PURCHASE_GEM_TYPE", c._gemPurchasedText),
                          IconButton("glyph_plus").Name("GemPurchase").Into(c._gemPurchaseButton))
                          .Into(c._gemStatusObject);
    const Node coin = balance("common_icon_point", "GOLD", c._coinText).Into(c._coinStatusObject);
    // The two balances share one place in the stack, and MakeDataModel leaves one of them active:
    // coins on the coin tab, gems on the others. They grow into the width that the button's fixed
    // 180 leaves.
    return Backed(
        Row({.spacing = Space::S, .padding = {Space::M, Space::XS}}, Stack(gems, coin).Grow(),
            SmallButton("GACHA_PROBABILITY_BUTTON", ButtonKind::Sub).Width(180).Name("Rates").Into(c._detailButton)),
        PanelKind::Plain);
}

Node RateRowLayout(GachaRateContainerController& c)
{
    // The name takes the spare width, which pushes the rate to the right edge.
    return Row({.spacing = Space::S, .padding = {Space::S, 2}},
               Tag("GACHA_PICKUP_MARK", Palette::Rose).Hidden().Into(c._pickupIcon),
               Label({}, {.size = 22}).Into(c._itemNameText).Grow(),
               Label({}, {.size = 22, .align = TextAnchor::MiddleRight}).Into(c._rateText));
}

// `contents` receives the whole section, `container` only the empty column under the heading. The
// two have the same type, as do `title` and `rate`, so swapped arguments would still compile.
Node RaritySection(Ref<SceneObject>& contents, Ref<CommonText>& title, Ref<CommonText>& rate,
                   Ref<SceneObject>& container)
{
    return Column({.spacing = Space::XS},
                  Backed(Row({.spacing = Space::S, .padding = {Space::S, Space::XS}},
                             Label({}, {.size = 24, .bold = true}).Into(title).Grow(),
                             Value({}, {.size = 24, .color = Palette::Rose}).Into(rate)),
                         PanelKind::Inset),
                  Column({.spacing = 0}).Into(container))
        .Into(contents);
}

Node RatePanelLayout(RarityProbabilityContent& c)
{
    const Node labels =
        Row({.padding = {Space::S, 0}}, Label("GACHA_PROBABILITY_RARITY", {.color = Palette::Muted}).Grow(),
            Label("GACHA_PROBABILITY_RATE", {.color = Palette::Muted}))
            .Into(c._rarityLabelObject);
    // Built by hand instead of with RaritySection because its heading has a title but no rate.
    const Node items = Column({.spacing = Space::XS},
                              Backed(Row({.padding = {Space::S, Space::XS}},
                                         Label({}, {.size = 24, .bold = true}).Into(c._itemTitleText).Grow()),
                                     PanelKind::Inset),
                              Column({.spacing = 0}).Into(c._itemContainer))
                           .Into(c._itemContents);
    // The subtitle goes into two fields, one for its text and one for its object. It starts
    // hidden, as do the information text and the one rate row kept in `_rateContainer`.
    return Column({.spacing = Space::S},
                  Heading({}, {.size = TypeSize::Body, .color = Palette::Rose})
                      .Into(c._subTitleText)
                      .Into(c._subTitleObj)
                      .Hidden(),
                  Paragraph({}, {.size = 22, .color = Palette::Muted}).Into(c._infomationText).Hidden(), labels,
                  RaritySection(c._ssrContents, c._ssrTitleText, c._ssrRateText, c._ssrContainer),
                  RaritySection(c._srContents, c._srTitleText, c._srRateText, c._srContainer),
                  RaritySection(c._rContents, c._rTitleText, c._rRateText, c._rContainer),
                  RaritySection(c._nContents, c._nTitleText, c._nRateText, c._nContainer), items,
                  Build<GachaRateContainerController>(RateRowLayout).Hidden().Into(c._rateContainer), Rule())
        .Name("RatePanel");
}

}

Node GachaRateDetailModalController::Make()
{
    return Build<GachaRateDetailModalController>([](GachaRateDetailModalController& c) {
        // The dialog's content starts without panels. The single rate panel is built hidden beside
        // it, not inside it.
        const Node panels = DialogContent().Into(c.parentObject);
        return Node().Add(Stack(panels).Hidden().Into(c.probabirityModalContent),
                          Build<RarityProbabilityContent>(RatePanelLayout).Hidden().Into(c.content));
    });
}

Node GachaItemListLayout(GachaItemListController& c)
{
    // One card to a row; scrolling is again left to the shared area.
    const Node pickupList = CellGrid<GachaPickupListView>(
        PickupLayout, {.columns = 1, .spacing = Space::S, .padding = {}, .scrolls = false});
    // The title lies inside `_pickupContent`, so Initialize hides it along with the list on the
    // avatar and coin tabs.
    const Node pickups =
        Column({.spacing = Space::S}, SectionTitle("GACHA_PICKUP_TITLE"), pickupList.Into(c._pickupList))
            .Into(c._pickupContent);
    const Node groups =
        Column({.spacing = Space::L}, pickups, RateGroup(c, "GACHA_ITEM_LIST_SSR", c._ssrContent),
               RateGroup(c, "GACHA_ITEM_LIST_SR", c._srContent), RateGroup(c, "GACHA_ITEM_LIST_R", c._rContent),
               RateGroup(c, "GACHA_ITEM_LIST_N", c._nContent), RateGroup(c, "GACHA_ITEM_LIST_ITEM", c._itemContent));
    // The status row and the gacha's name lie outside the scroll area, so they stay in place while
    // the line-up moves. The dialogs are added to the screen itself and do not scroll with it
    // either.
    return Theme::Screen(Backdrop::Festival,
                         Column({.spacing = Space::S}, StatusRow(c),
                                Heading({}, {.size = TypeSize::Body}).Into(c._subTitle), ScrollArea(groups).Grow()))
        .Add(GachaRateDetailModalController::Make().Into(c._detailModal),
             CommonUI::ItemDetail::ItemDetailModalController::Make().Into(c._gachaRateItemDetailController));
}

}

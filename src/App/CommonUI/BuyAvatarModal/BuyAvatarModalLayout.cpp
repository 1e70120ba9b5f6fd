/*
 * Builds the node trees for the avatar purchase dialogs and ties each node to the component field
 * it serves. The layout functions take a component by reference, and Into writes the built widget
 * into one of its refs, so the Setup methods elsewhere can fill in texts and switch rows on and
 * off. Most labels therefore start empty here. The three Make functions at the end are the entry
 * points, and BuyAvatarModalController::Make nests the other two as templates.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/BuyAvatarModal/BuyAvatarModalController.h"

namespace App::CommonUI::BuyAvatarModal
{

using namespace Theme;

namespace
{

constexpr char GemIcon[] = "common_icon_dia";
constexpr char GoldIcon[] = "common_icon_point";

// Takes the two refs to fill, so one row design serves both balance pairs. Both displays grow and
// share the width.
Node Balances(Ref<PointDisplayController>& left, Ref<PointDisplayController>& right)
{
    return Row({.spacing = Space::S}, PointDisplay().Grow().Into(left), PointDisplay().Grow().Into(right));
}

// Common frame for the avatar and the expansion: the thumbnail keeps its size and the texts take
// the width that is left.
Node Ware(const Node& thumbnail, const Node& texts)
{
    return Backed(Row({.spacing = Space::M, .padding = {Space::M, 12}}, thumbnail, texts.Grow()), PanelKind::Cell);
}

Node AvatarInfoLayout(AvatarInfoView& c)
{
    const Node heading = Row({.spacing = Space::S}, Label({}, {.bold = true}).Grow().Into(c.name),
                             Value({}, {.color = Palette::Bronze}).Into(c.rarity));
    const Node charm =
        Row({.spacing = Space::S}, Label("CARD_CHARM", {.size = TypeSize::Caption, .color = Palette::Muted}),
            Value({}, {.color = Palette::Rose}).Into(c.charm));
    // Each Amount fills two refs: the row, which AvatarInfoView::Setup hides when that price is
    // zero, and the text inside it.
    const Node prices = Row({.spacing = Space::M}, Amount(GemIcon).Into(c.pointRow).Into(c.pointPrice),
                            Amount(GoldIcon).Into(c.goldRow).Into(c.goldPrice));
    return Ware(Thumbnail().Into(c.thumbnail), Column({.spacing = Space::XS}, heading, charm, prices));
}

Node ClosetLayout(ClosetView& c)
{
    const Node heading =
        Row({.spacing = Space::S}, Label({}, {.bold = true}).Grow().Into(c.name), Amount(GemIcon).Into(c.pointPrice));
    return Ware(Thumbnail(88).Into(c.thumbnail),
                Column({.spacing = Space::XS}, heading,
                       Paragraph({}, {.size = 22, .color = Palette::Muted}).Into(c.description)));
}

// Without gold, c.goldValue is never bound and stays empty. PointGoldView::Setup tests each ref
// for that reason, so keep the two in step.
Node PayButtonLayout(PointGoldView& c, bool withGold)
{
    // Returns icon and text as a pair of nodes, so that they join the row as siblings and share
    // its spacing.
    const auto price = [](std::string_view icon, Ref<CommonText>& value) {
        return std::vector{Icon(icon, 30), ButtonLabel({}, ButtonKind::Positive, TypeSize::Caption).Into(value)};
    };
    const Node prices = Row({.spacing = Space::XS, .justify = Justify::Center}, price(GemIcon, c.pointValue));
    // Add extends the row that prices already refers to; its result is not needed, though the
    // variable is const.
    if (withGold)
        prices.Add(price(GoldIcon, c.goldValue));
    return ButtonPlate(
        Column({.spacing = -Space::XS}, prices, ButtonLabel("STORY_MISSION_AVATAR_BUY", ButtonKind::Positive)));
}

Node ClosetPriceLayout(ClosetPriceView& c)
{
    // Each plate is bound twice, once as the view that shows the price and once as the button that
    // is pressed. The first shows gems and gold, the second gems alone.
    const Node pay = Row({.spacing = Space::L, .justify = Justify::Center},
                         Build(PayButtonLayout, true).Name("PayInGold").Into(c.mixPrice).Into(c.mixButton),
                         Build(PayButtonLayout, false).Name("PayInPoint").Into(c.pointPrice).Into(c.pointButton));
    // Grows, so that the buttons lie at the bottom, where the frame's own would be.
    return Column({.spacing = Space::M, .justify = Justify::End}, pay,
                  Theme::Button("NO", ButtonKind::Negative).Name("Cancel").Into(c.closeButton))
        .Grow();
}

Node ConfirmLayout(ConfirmBuyAvatarController& c)
{
    // The two PriceViews bind different displays: free and paid gems here, total gems and gold in
    // the next. PriceView::Setup skips whichever refs are unset, and
    // ConfirmBuyAvatarController::Setup shows just one of the two views.
    const Node gems = Build<PriceView>([](PriceView& view) { return Balances(view.freeGem, view.paidGem); });
    const Node gemsAndGold = Build<PriceView>([](PriceView& view) { return Balances(view.totalGem, view.gold); });
    const Node legalNotice = Row({.spacing = Space::M, .justify = Justify::Center},
                                 Caption("TOKUSHOHO_BUY_COUNT_ONE_TEXT", {.singleLine = true}),
                                 SmallButton("TOKUSHOHO_BUTTON").Name("LegalNotice").Into(c.tokushohoButton));
    // Reads from the top, whatever room the frame leaves below it.
    return Column({.spacing = Space::M, .padding = DialogColumn.padding}, gems.Into(c.myPoint),
                  gemsAndGold.Into(c.myGoldAndPoint),
                  Body("BUY_AVATAR_MESSAGE").MinHeight(Metrics::Touch).Into(c.normalMessage),
                  Body("BUY_AVATAR_CLOSET_MESSAGE", {.size = 26}).Into(c.closetMessage),
                  Caption("BUY_AVATAR_DUPLICATED_MESSAGE", {.color = Palette::Warning}).Into(c.duplicatedMessage),
                  Build(AvatarInfoLayout).Into(c.avatarInfo), Build(ClosetLayout).Into(c.closetInfo),
                  ChangeRow().Into(c.charmChange), ChangeRow().Into(c.closetChange), legalNotice,
                  Build(ClosetPriceLayout).Into(c.closetGoldAndPointButton))
        .With(c.layoutElement);
}

// The speech popup and the voice icon start hidden and appear when BuyResultFaceView::Setup runs.
// The click handler sits on the whole row, so pressing the face or the popup replays the voice.
Node FaceLayout(BuyResultFaceView& c)
{
    const Node heading =
        Row({.spacing = Space::S},
            Label({}, {.size = TypeSize::Caption, .color = Palette::Rose, .bold = true}).Grow().Into(c.name),
            Glyph("glyph_voice", 30).Hidden().Into(c.voiceIcon));
    const Node popup = Panel(PanelKind::Cell, heading, Paragraph({}, {.size = 26}).Into(c.serif));
    return Row({.spacing = Space::M}, Picture().Size(170).Into(c.faceThumbnail), popup.Grow().Hidden().Into(c.popup))
        .Name("Voice")
        .OnClick(Bind(&c, &BuyResultFaceView::PlayVoice));
}

// The order here is the order on screen. BuyResultContentCell::Rows has its own list, indexed by
// cell type, so a new row has to be added in both places.
Node ResultCellLayout(BuyResultContentCell& c)
{
    return DialogContent(Body("BUY_AVATAR_RESULT_MESSAGE").Into(c.leadText), Build(FaceLayout).Into(c.face),
                         ChangeRow().Into(c.charmChanges), ChangeRow().Into(c.closetChanges),
                         ChangeRow().Into(c.pointChanges), ChangeRow().Into(c.goldChanges));
}

}

Node ConfirmBuyAvatarController::Make()
{
    return Build(ConfirmLayout);
}

Node BuyResultModalController::Make()
{
    return Build<BuyResultModalController>(
        [](BuyResultModalController& c) { return Build(ResultCellLayout).Into(c.cell); });
}

Node BuyAvatarModalController::Make()
{
    // The popup is added as a child at once, while the confirmation, the shortage notice and the
    // result are registered as templates. The shortage notice borrows its layout from ItemDialog,
    // which is why no layout for it appears here.
    return Build<BuyAvatarModalController>([](BuyAvatarModalController& c) {
        return Node()
            .With(c.buyAvatarDownloader)
            .With(c.buyResultDownloader)
            .Add(TokushohoPopupController::Make().Into(c.tokushohoPopup))
            .Template(c.contentController, ConfirmBuyAvatarController::Make())
            .Template(c.modalLackOfProperty, Build<LackOfPropertyModalController>(ItemDialog::ShortageLayout))
            .Template(c.resultModal, BuyResultModalController::Make());
    });
}

}

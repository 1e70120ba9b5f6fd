/*
 * Builds the node trees of the gacha result screen, of a single result cell and of the synthesis
 * result dialog. Each layout function receives its controller by reference and writes the nodes it
 * makes into the controller's fields with Into, so the controllers need not search the tree later.
 * GachaResultLayout puts the balances, the two result panels, the info buttons and the draw menu
 * in one column, and attaches the dialogs to the screen. Parts that depend on the draw mostly
 * start hidden, and texts known only at run time start empty.
 */
#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Avatar/AvatarThumbnailController.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDetail/ItemDetailModalController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/Gacha/DrawGachaButtonContent.h"
#include "App/Gacha/GachaGuaranteedInfoContent.h"
#include "App/Gacha/GachaSelectModalController.h"
#include "App/Gacha/GachaSelectTicketModalController.h"
#include "App/GachaResult/GachaResultController.h"
#include "App/GachaResult/GachaResultPanels.h"
#include "App/GachaResult/GachaSynthesisResultModalController.h"
#include "App/Shop/Combinedsale/CombinedsaleSpecialPurchaseController.h"
#include "App/Shop/StorePurchase/StorePurchaseFlow.h"
#include "Engine/Animation/Animator.h"

namespace App::GachaResult
{

using namespace Theme;

namespace
{

// A single present gets a large square. The grid cell is sized for five columns: 5 x 126 = 630
// wide before the gaps, and ten cells fill two rows of 132.
constexpr Vec2 OneCell{360, 360};
constexpr Vec2 GridCell{126, 132};

/// Smaller than a tag, so that two fit on a cell of the grid.
Node Mark(std::string_view key, Color color)
{
    // The text is kept on one line because the pill below has a fixed height of 30, which leaves
    // no room for a second line at size 18.
    const Node row = Row({.padding = {10, 0}, .justify = Justify::Center},
                         Body(key, {.size = 18, .color = Color::White(), .bold = true, .singleLine = true}));
    // Starts hidden, so a cell shows no mark until code switches on the object that the caller
    // stored with Into.
    return Backed(row, "shape_pill").Tint(color).Height(30).Hidden();
}

// Serves both cell sizes: the picture and the avatar are derived from size, while marks, glyph and
// texts keep fixed sizes. The marks are therefore relatively larger on a grid cell than on the
// single one.
Node CellLayout(GachaResultItemController& c, Vec2 size)
{
    // Over 0.8 seconds the glyph moves by 30 while staying opaque for the first 0.5, then fades to
    // nothing by the end. It ends at alpha 0, so no extra step is needed to make it vanish. The
    // trigger name comes from UIChangeDataController and has to match the one that is fired.
    const Clip up = Clip("Up", 0.8f)
                        .Track("", Property::OffsetY, {{0, 0}, {0.8f, 30, Ease::OutCubic}})
                        .Track("", Property::Alpha, {{0, 1}, {0.5f, 1}, {0.8f, 0}})
                        .OnTrigger(std::string(Vestra::CommonUI::UIChangeDataController::UpTrigger));
    // Showing the glyph does not start the clip, because automatic play is off; the trigger does.
    // The setup lambda captures the local clip and c by reference, so it is valid only while this
    // function runs.
    const Node rise = Glyph("glyph_rise", 40, Palette::Rose)
                          .With<Animator>([&](Animator& animator) {
                              animator.playsAutomatically = false;
                              animator.Add(up);
                              c._upDownAnimator = &animator;
                          })
                          .Anchor(Corner::Center)
                          .Hidden();
    // Built with an empty key because its wording is set at run time through SynthesisText. The
    // object and its text are stored separately: one is for showing, the other for writing.
    const Node synthesis =
        Mark({}, Color::Rgb(0x3A2E3A, 0.85f)).Anchor(Corner::BottomLeft, {4, 4}).Into(c.SynthesisObj);
    // Has to come after the mark is built, since the text component is looked up inside the
    // finished node.
    c.SynthesisText = synthesis.Get<CommonText>();
    // A card new to the player may also have raised another's charm: the marks stand one above the other.
    const Node marks =
        Column({.spacing = 2, .align = Align::Start}, Mark("GACHA_RESULT_NEW", Palette::Rose).Into(c.NewObj),
               Mark("GACHA_RESULT_CHARM_UP", Palette::Bronze).Into(c.CardCharmUpObj))
            .Anchor(Corner::TopLeft, {-6, 6});
    // An icon with an empty label, placed at the bottom of the cell. It is hidden when the cell is
    // assembled below, and only its text is stored in the controller.
    const Node coin = Row({.spacing = 2}, Icon("common_icon_point", 24),
                          Label({}, {.size = 20, .color = Palette::Bronze, .bold = true}))
                          .Anchor(Corner::Bottom, {0, 6});
    // Picture and avatar share the centre of the cell, and the avatar starts hidden so that they
    // do not overlap. The picture is 12 smaller than the cell on both axes and the avatar is a
    // square of the shorter side less 12: a 126 x 132 cell gives a picture of 114 x 120 and an
    // avatar of 114. Contain keeps a picture's proportions within its box.
    const Node cell =
        Stack(Panel(PanelKind::Cell).Size(size),
              RawPicture()
                  .With<RawImage>([](RawImage& i) { i.SetFit(RawImage::Fit::Contain); })
                  .Size(size - Vec2(12))
                  .Anchor(Corner::Center)
                  .Into(c.ItemImage),
              Avatar::AvatarThumbnailController::Make(std::min(size.x, size.y) - 12)
                  .Anchor(Corner::Center)
                  .Hidden()
                  .Into(c.AvatarThumbnail),
              marks, Mark("GACHA_RESULT_NEW_VOICE", Palette::Sea).Anchor(Corner::Right, {6, 0}).Into(c.AddVoiceObj),
              synthesis, rise, coin.Hidden())
            .Size(size);
    // The coin node is a handle to the row already placed in the cell, so the text found here is
    // the one on screen.
    c.CoinCountText = coin.Get<CommonText>();
    // The whole cell is wrapped as one button, so a tap on the picture or on a mark counts as a
    // tap on the present.
    return Tappable(cell).Into(c.Button).Name("ResultCell");
}

// The arguments after c are the extra ones given to Build, in the same order: 1, OneCell, 1 for
// the single panel and 10, GridCell, 5 for the grid.
Node PanelOf(GachaResultPanelController& c, int cells, Vec2 size, int columns)
{
    const Node grid = Grid({.columns = columns, .spacing = Space::S});
    // Each pass hands the new cell's controller to the same field, so the order of building sets
    // the order of the cells. For ten cells i runs from 0 to 9.
    for (int i = 0; i < cells; ++i)
        grid.Add(Build<GachaResultItemController>(CellLayout, size).Into(c._itemController));
    return grid;
}

/// A held draw tells under its presents how often it may be drawn again.
Node WithRedrawLine(const Node& panel, Ref<CommonText>& line)
{
    // The line is hidden on its own, apart from the container around it. For the text to appear,
    // both the container and the line must be shown.
    const Node text = Caption({}, {.color = Palette::Ink}).Hidden().Into(line);
    // The column is centred inside a Stack, so panel and line move as one block, and the caller
    // can hide both through the returned node.
    return Stack(Column({.spacing = Space::M, .align = Align::Center}, panel, text).Anchor(Corner::Center));
}

Node StatusRow(GachaResultController& c)
{
    // Writes the value's text into the reference it is given, so one helper fills a different
    // field of c on each call. The icon is the same for free and purchased gems; only the label
    // tells them apart.
    const auto balance = [](std::string_view icon, std::string_view key, Ref<CommonText>& value) {
        return Row({.spacing = Space::XS}, Icon(icon, 40),
                   Column({.spacing = 0}, Label(key, {.size = 18, .color = Palette::Muted}), Value().Into(value)));
    };
    const Node gems = Row({.spacing = Space::M}, balance("common_icon_dia", "FREE_GEM_TYPE", c._gemFreeText),
                          balance("common_icon_dia", "PURCHASE_GEM_TYPE", c._gemPurchasedText))
                          .Into(c._gemStatusObject);
    const Node coin = balance("common_icon_point", "GOLD", c._coinText).Into(c._coinStatusObject);
    // Gems and coins share one Stack and neither starts hidden, so one of the two status objects
    // has to be switched off to keep them from overlapping. The plus button stands outside the
    // Stack and keeps its place whichever is shown.
    return Backed(Row({.spacing = Space::S, .padding = {Space::M, Space::XS}}, Stack(gems, coin).Grow(),
                      IconButton("glyph_plus").Name("GemPurchase").Into(c._gemPurcherButton)),
                  PanelKind::Plain);
}

Node DrawMenu(GachaResultController& c)
{
    // A reference, not a copy: the buttons made below land in the controller's own drawButtons.
    Gacha::DrawButtons& b = c.drawButtons;
    // Slides the menu from an offset of -30 to 0 in 0.4 seconds; OutBack runs slightly past the
    // target before settling. Ending at 0 leaves the menu where the column put it.
    const Clip start = Clip(GachaResultController::AnimatorStart, 0.4f)
                           .Track("", Property::OffsetY, {{0, -30}, {0.4f, 0, Ease::OutBack}});
    // The guaranteed info has its own hidden state inside the hidden menu, so showing the menu
    // alone leaves the info out.
    return Column({.spacing = Space::S}, Gacha::GachaGuaranteedInfoContent::Make().Hidden().Into(c._guaranteedInfo),
                  Row({.spacing = Space::M, .justify = Justify::Center},
                      Gacha::DrawGachaButtonContent::Make(b.oneDay, b.oneDayContent).Name("OneDayDraw"),
                      Gacha::DrawGachaButtonContent::Make(b.one, b.oneContent).Name("OneDraw"),
                      Gacha::DrawGachaButtonContent::Make(b.ten, b.tenContent).Name("TenDraw")))
        .With<Animator>([&](Animator& animator) {
            animator.playsAutomatically = false;
            animator.Add(start);
            c._drawButtonsAnimator = &animator;
        })
        .Hidden()
        .Into(c._gachaMenuContainerObject);
}

Node InfoButtons(GachaResultController& c)
{
    // Here the container is visible and the buttons are hidden one by one, so each can be offered
    // separately. The redraw block does the reverse: its buttons are ready and the container hides
    // them together.
    const Node normal =
        Row({.spacing = Space::M, .justify = Justify::Center},
            Button("GACHA_RESULT_PRESENT", ButtonKind::Sub).Name("Present").Hidden().Into(c._presentButton),
            Button("GACHA_RESULT_CARD", ButtonKind::Sub).Name("Card").Hidden().Into(c._cardButton))
            .Into(c._infoNormalButtonContainerObject);
    // The row around this text is stored as well, so the remaining count can be removed without
    // touching the two buttons beneath it.
    const Node remaining = Caption({}, {.color = Palette::Rose}).Into(c._redrawRemainingCountText);
    const Node redraw =
        Column({.spacing = Space::S}, Row({.justify = Justify::Center}, remaining).Into(c._redrawRemainingCountObject),
               Row({.spacing = Space::M, .justify = Justify::Center},
                   Button("GACHA_REDRAW_BUTTON", {.kind = ButtonKind::Sub, .icon = "glyph_refresh"})
                       .Name("Redraw")
                       .Into(c._redrawButton),
                   Button("GACHA_DECIDE_BUTTON", ButtonKind::Positive).Name("Decide").Into(c._decideButton)))
            .Hidden()
            .Into(c._infoRedrawButtonContainerObject);
    // Must follow the building of the redraw block, because Into sets _redrawButton there and this
    // line dereferences it. The label is fetched so that its wording can be changed at run time.
    c._redrawButtonText = c._redrawButton->Owner()->GetComponentInChildren<CommonText>();
    return Column({.spacing = Space::S}, normal, redraw,
                  Button("GACHA_RESULT_NEXT", ButtonKind::Positive).Name("Next").Hidden().Into(c._tutorialNextButton));
}

}

Node GachaResultLayout(GachaResultController& c)
{
    // Both panels are built up front, so changing from a single to a ten draw needs no new nodes,
    // only a change of the visible container.
    const Node one = Build<GachaResultPanelController>(PanelOf, 1, OneCell, 1).Into(c._oneItemController);
    const Node ten = Build<GachaResultPanelController>(PanelOf, 10, GridCell, 5).Into(c._tenItemController);
    // Both containers start hidden in the same Stack. Grow gives this area the height left over by
    // the other rows, which keeps the balances above and the buttons below it.
    const Node area = Stack(WithRedrawLine(one, c._redrawOneText).Hidden().Into(c._oneItemContainer),
                            WithRedrawLine(ten, c._redrawTenText).Hidden().Into(c._tenItemContainer))
                          .Grow();
    // The two backgrounds are centred on the same point, with the normal one visible at first. A
    // switch to the redraw look has to hide one and show the other.
    const Node backgrounds =
        Stack(Picture("shape_glow").Tint(Palette::Blush).Size(900).Anchor(Corner::Center).Into(c._normalBG),
              Picture("shape_rays")
                  .Tint(Palette::Gold.WithAlpha(0.4f))
                  .Size(1000)
                  .Anchor(Corner::Center)
                  .Hidden()
                  .Into(c._redrawBG));
    // The avatar cells draw through the scene's avatar managers.
    const Node avatars =
        Node().Name("AvatarManagers").With<Avatar::AvatarDataManager>().With<Avatar::AvatarResourceLoadManager>();
    // The dialogs are attached to the screen beside its content, not inside the column, so they
    // take no space among the rows. Each is stored in c and can be opened without a search.
    return Theme::Screen(Backdrop::Festival, Stack(backgrounds, Column({.spacing = Space::M}, StatusRow(c), area,
                                                                       InfoButtons(c), DrawMenu(c))))
        .Add(avatars, Gacha::GachaSelectModalController::Make().Into(c._selectModal),
             Gacha::GachaSelectCautionModalController::Make().Into(c._cautionSelectModal),
             Gacha::GachaSelectTicketModalController::Make().Into(c._selectTicketModal),
             CommonUI::ItemDetail::ItemDetailModalController::Make().Into(c._itemDetailModalController),
             TutorialInfoModalController::Make().Into(c._commonTutorialModal),
             GachaSynthesisResultModalController::Make().Into(c._gachaSynthesisResultModalController),
             BasicWebViewModalController::Make().Into(c._webViewModal),
             Shop::CombinedsaleSpecialPurchaseController::Make().Into(c._combinedsaleSpecialPurchaseController),
             Shop::StorePurchaseFlow::Make().Into(c.purchaseFlow));
}

namespace
{

// The slot receives the whole panel, so hiding it removes heading and text together and leaves no
// empty frame. The heading is fixed by its key; the log is filled at run time.
Node Block(Ref<SceneObject>& slot, std::string_view titleKey, Ref<CommonText>& log)
{
    return Panel(PanelKind::Inset, Heading(titleKey, {.size = TypeSize::Body}), Paragraph({}, {.size = 24}).Into(log))
        .Into(slot);
}

Node SynthesisLayout(GachaSynthesisResultModalContent& c)
{
    // Not made with Block, because here the heading is also set at run time and needs its own
    // reference.
    const Node award = Panel(PanelKind::Inset, Heading({}, {.size = TypeSize::Body}).Into(c.CardAwardNotificationTitle),
                             Paragraph({}, {.size = 24}).Into(c.CardAwardNotificationChangeLogText))
                           .Into(c.CardAwardNotificationObject);
    // Built by hand for the extra line: a total stands under the log, and Block has room for one
    // text only. None of the four sections is hidden here, so leaving one out is up to the
    // content's own code.
    const Node gold =
        Panel(PanelKind::Inset, Heading("GACHA_SYNTHESIS_RESULT_MODAL_CONVERT_GOLD", {.size = TypeSize::Body}),
              Paragraph({}, {.size = 24}).Into(c.ConvertGoldNotificationChangeLogText),
              Value({}, {.color = Palette::Bronze}).Into(c.ConvertGoldNotificationTotalText))
            .Into(c.ConvertGoldNotificationObject);
    // The list of charm gained runs down the whole dialog, sized for ten cards, rather than floating in its middle.
    return DialogContent(
        Block(c.CharmUpNotificationObject, "GACHA_SYNTHESIS_RESULT_MODAL_CHARM_UP", c.CharmUpNotificationChangeLogText)
            .Grow(),
        Block(c.AddVoiceNotificationObject, "GACHA_SYNTHESIS_RESULT_MODAL_ADD_VOICE",
              c.AddVoiceNotificationChangeLogText),
        award, gold);
}

}

Node GachaSynthesisResultModalController::Make()
{
    // The inner Build names no type: the content controller follows from the parameter of
    // SynthesisLayout. The dialog's content is handed over as a template tied to the controller's
    // content field, not added as an ordinary child.
    return Build<GachaSynthesisResultModalController>(
        [](auto& c) { return Node().Template(c._instantiatedModalContentObject, Build(SynthesisLayout)); });
}

// Gives other source files a single cell, since CellLayout is visible only in this one. Both sides
// of size should be well above 12, because that much is taken off for the picture: 200 x 160 gives
// a picture of 188 x 148 and an avatar of 148.
Node GachaResultItemController::Make(Vec2 size)
{
    return Build<GachaResultItemController>(CellLayout, size);
}

}

/*
 * Builds the scene's node tree and fills the references that the controller and its views work
 * through. The list and detail panels of both seasons come from the same functions and sit with
 * the top panel in a switch. The dialogs are made once, handed to both detail views and added to
 * the screen beside the panels. Order matters: Into fills a reference, so code that binds or
 * dereferences it has to come later.
 */
#include "App/ChangePartner/ChangePartnerController.h"
#include "App/ChangePartner/ChangePartnerModals.h"
#include "App/ChangePartner/ChangePartnerPopups.h"
#include "App/ChangePartner/CharaAllViewController.h"
#include "App/ChangePartner/CharaDetailViewController.h"
#include "App/ChangePartner/TutorialModals.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/Frames.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/CommonUI/Prompts/StoreReviewModalController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/CommonUI/Widgets/Switches.h"

namespace App::ChangePartner
{

using namespace Theme;

namespace
{

constexpr float ListCellWidth = 200;
/// Three cells between the arrows, so that neither lies on a portrait.
constexpr float ListStripWidth = 3 * ListCellWidth;
constexpr float ListStripHeight = 330;

// Places the parts and stores them in the cell's fields. The two notices and the badge lie over
// the portrait and start hidden, so a fresh cell shows none of them until code reveals one.
Node ListCellLayout(CharaGridViewCell& c)
{
    const Node picture =
        Stack(
            RawPicture()
                .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
                .Into(c._selectImage),
            Stack(Box(Color(1, 1, 1, 0.55f)), Caption("CHANGE_PARTNER_UNRELEASE_TEXT"))
                .Hidden()
                .Into(c._notServiceObject),
            Stack(Box(Color(1, 1, 1, 0.55f)), Caption("CHANGE_PARTNER_COMING_SOON")).Hidden().Into(c._comingSoonObject),
            Picture("common_tag_new").Anchor(Corner::TopRight).Hidden().Into(c._newBadge))
            .Size(160);
    const Node face = Column({.spacing = Space::S, .padding = Space::S}, picture,
                             Label({}, {.align = TextAnchor::MiddleCenter}).Into(c._nameText),
                             Glyph("glyph_heart", 28, Palette::Rose).Into(c._serviceObject));
    // The whole face is the button, not just the portrait. The side padding keeps neighbouring
    // cells apart within the 200 units of each.
    return CellButton(face)
        .Name("Chara")
        .OnClick(Bind(&c, &CharaGridViewCell::OnPress))
        .Into(c._button)
        .Fill({Space::S, 0, Space::S, 0});
}

Node ListStripLayout(CharaAllViewController& c)
{
    // The content is one cell wide, 200, while the clip belongs to the strip around it, which
    // ListPanel makes 600 wide. Cells beside the content can therefore still show, up to the
    // strip's edge.
    return Stack(Node().Width(ListCellWidth).Into(c.content)).Clip().Template(c.cellTemplate, Build(ListCellLayout));
}

Node ListPanel(Ref<CharaAllViewController>& strip, std::string_view hintKey, const Node& more)
{
    // Into fills strip here and the arrows below bind to it, so the view must be built first.
    const Node view = Build(ListStripLayout).Into(strip);
    const Node arrows = Stack(ArrowButton(Edge::Left)
                                  .Anchor(Corner::Left)
                                  .OnClick(Bind(strip, &CharaAllViewController::OnLeftArrow))
                                  .Name("ListLeft"),
                              ArrowButton(Edge::Right)
                                  .Anchor(Corner::Right)
                                  .OnClick(Bind(strip, &CharaAllViewController::OnRightArrow))
                                  .Name("ListRight"));
    // The last node differs by season: the Main list passes its button to the Future list, the
    // Future list an empty node.
    return Column({.spacing = Space::L, .justify = Justify::Center}, SectionTitle(hintKey),
                  Stack(Row({.justify = Justify::Center}, view.Width(ListStripWidth)), arrows).Height(ListStripHeight),
                  Caption("CHANGE_PARTNER_LIST_HINT"), more)
        .Fill();
}

Node DetailCellLayout(CharaDetailGridViewCell& c)
{
    return RawPicture()
        .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
        .Into(c.charaImage)
        .Fill();
}

Node CursorCellLayout(CursorCell& c)
{
    // Both dots lie on the same spot, and a new cell shows the off dot.
    return Stack(Picture("common_dot_off").Into(c._passiveCursorSprite),
                 Picture("common_dot_on").Hidden().Into(c._activeCursorSprite))
        .Size(30);
}

Node CursorLayout(CursorController& c)
{
    // The row has no dots of its own, only the template to make them from.
    return Row({.spacing = Space::XS, .justify = Justify::Center})
        .Height(30)
        .Template(c._cursorCell, Build(CursorCellLayout));
}

Node DetailStripLayout(CharaDetailViewController& c)
{
    // Both buttons share one handler and differ in the number bound to it, 0 or 1.
    const Node voices = Row({.spacing = Space::M, .justify = Justify::Center},
                            SmallButton("CHANGE_PARTNER_VOICE_1", ButtonKind::Sub)
                                .Name("Voice1")
                                .OnClick(Bind(&c, &CharaDetailViewController::OnTouchEndVoiceIcon, 0))
                                .Into(c.voiceButtons),
                            SmallButton("CHANGE_PARTNER_VOICE_2", ButtonKind::Sub)
                                .Name("Voice2")
                                .OnClick(Bind(&c, &CharaDetailViewController::OnTouchEndVoiceIcon, 1))
                                .Into(c.voiceButtons),
                            Glyph("glyph_voice", 36, Palette::Rose).Hidden().Into(c.storyAddVoiceIcon));
    // Starts hidden, as a character need not have a pair in the other season.
    const Node season =
        Tappable(Stack(RawPicture().Into(c.storyTypeChangeButtonImage),
                       // On a dark pill, since the picture may be light.
                       Backed(Row({.padding = {10, 2}},
                                  Caption("CHANGE_PARTNER_SEASON_SWITCH",
                                          {.size = TypeSize::Tiny, .singleLine = true, .onPicture = true})),
                              "shape_pill")
                           .Tint(Palette::Night.WithAlpha(0.85f))
                           .Anchor(Corner::Bottom)))
            .Size(140)
            .Anchor(Corner::TopRight, {-Space::S, -Space::S})
            .Name("SeasonSwitch")
            .Hidden()
            .OnClick(Bind(&c, &CharaDetailViewController::OnChangeStoryType))
            .Into(c.storyTypeChangeButton);
    // Only the pages are clipped. The season button sits beside the clipped part and not in it, so
    // it keeps its corner when the content moves.
    const Node strip = Stack(Stack(Node().Into(c.content)).Clip(), season).Grow();
    const Node actions =
        Row({.spacing = Space::S, .justify = Justify::Center},
            Button("CHANGE_PARTNER_CLEAR_BONUS_BUTTON", {.kind = ButtonKind::Sub, .size = ButtonSize::Small})
                .Name("ClearBonus")
                .Into(c.clearBonusButton),
            Button("CHANGE_PARTNER_PEEPING_BUTTON", {.kind = ButtonKind::Sub, .size = ButtonSize::Small})
                .Name("Peeping")
                .Into(c.peepingButton));
    // The three buttons lie on top of each other and all start hidden, so code that shows one has
    // to hide the others.
    const Node choose =
        Stack(Button("CHANGE_PARTNER_CHOOSE_BUTTON", {.size = ButtonSize::Large})
                  .Name("Choose")
                  .Hidden()
                  .Into(c.changeCharaButton),
              Button("CHANGE_PARTNER_SELECTED_BUTTON", {.kind = ButtonKind::Negative, .size = ButtonSize::Large})
                  .Name("Selected")
                  .Hidden()
                  .Into(c.selectedButton),
              Button("CHANGE_PARTNER_PREPARING_BUTTON", {.kind = ButtonKind::Negative, .size = ButtonSize::Large})
                  .Name("Preparing")
                  .Hidden()
                  .Into(c.preparingButton));
    // Possible only now, because Into has just filled both references. These two show a state and
    // are not for pressing.
    c.selectedButton->SetInteractable(false);
    c.preparingButton->SetInteractable(false);
    // The fixed height of 108 holds the place of the three buttons even while all are hidden, so
    // the strip, which grows into the free space, keeps its size.
    return Column({.spacing = Space::S}, strip, Build(CursorLayout).Into(c.cursorController), voices, actions,
                  choose.Height(108))
        .Template(c.cellTemplate, Build(DetailCellLayout))
        .Fill();
}

// Fills both references for one season. The arrows go into a single object over the page, which
// lets the controller show or hide them together.
Node DetailPanel(Ref<CharaDetailViewController>& view, Ref<SceneObject>& arrows)
{
    const Node detail = Build(DetailStripLayout).Into(view);
    const Node arrowPair = Stack(ArrowButton(Edge::Left)
                                     .Anchor(Corner::Left, {0, 260})
                                     .OnClick(Bind(view, &CharaDetailViewController::OnLeftArrow))
                                     .Name("DetailLeft"),
                                 ArrowButton(Edge::Right)
                                     .Anchor(Corner::Right, {0, 260})
                                     .OnClick(Bind(view, &CharaDetailViewController::OnRightArrow))
                                     .Name("DetailRight"))
                               .Overlay()
                               .Into(arrows);
    return Stack(detail, arrowPair).Fill();
}

Node SeasonEntry(std::string_view name, std::string_view titleKey, std::string_view textKey, Action onClick)
{
    const Node face = Column({.spacing = Space::S, .padding = Space::L}, Icon("icon_partner", 72), Title(titleKey),
                             Body(textKey, {.color = Palette::Muted}));
    return CellButton(face).Name(std::string(name)).OnClick(std::move(onClick));
}

// Runs for each detail view with the same nodes, so both seasons open the same dialog instances,
// and a state left in one by the first season is met by the other.
void WireDialogs(CharaDetailViewController& view, const Node& confirm, const Node& attention, const Node& complete,
                 const Node& induction, const Node& clearBonus, const Node& tutorialInfo)
{
    view.confirmModal = confirm.Get<Modals::ChangePartnerConfirmModalController>();
    view.attentionModal = attention.Get<Modals::ChangePartnerAttentionModalController>();
    view.completeModal = complete.Get<Modals::ChangePartnerCompleteModalController>();
    view.tutorialPrologueInductionModal = induction.Get<Modals::TutorialPrologueInductionModalController>();
    view.clearBonusPopup = clearBonus.Get<ChangePartnerClearBonusPopupController>();
    view.tutorialInfoModalController = tutorialInfo.Get<TutorialInfoModalController>();
}

}

Node ChangePartnerLayout(ChangePartnerController& c)
{
    const Node top = Column({.spacing = Space::L, .justify = Justify::Center},
                            SeasonEntry("MainSeason", "CHANGE_PARTNER_TOP_MAIN", "CHANGE_PARTNER_TOP_MAIN_TEXT",
                                        Bind(&c, &ChangePartnerController::OnChangeCharaListArea)),
                            SeasonEntry("FutureSeason", "CHANGE_PARTNER_TOP_FUTURE", "CHANGE_PARTNER_TOP_FUTURE_TEXT",
                                        Bind(&c, &ChangePartnerController::OnChangeFutureCharaListArea)))
                         .Fill();
    // Only the Main list has this button. The controller hides it in the tutorial, through the
    // reference filled here.
    const Node toFuture = Button("CHANGE_PARTNER_TO_FUTURE_BUTTON", ButtonKind::Sub)
                              .Name("ToFuture")
                              .OnClick(Bind(&c, &ChangePartnerController::OnChangeFutureCharaListArea))
                              .Into(c.storyTypeChangeButton);

    // The order is that of MainPanelStatus, whose values are used as positions: 1 is the Main
    // list, 2 its detail page, 3 the Future list and 4 its detail page. Moving an entry here means
    // moving the enum value too.
    const Node panels =
        Switch(c.mainPanelToggle, {top, ListPanel(c.charaAllView, "CHANGE_PARTNER_TITLE_MAIN", toFuture),
                                   DetailPanel(c.charaDetailView, c._arrows),
                                   ListPanel(c.futureCharaAllView, "CHANGE_PARTNER_TITLE_FUTURE", Node()),
                                   DetailPanel(c.futureCharaDetailView, c._futureArrows)});

    const Node confirm = Modals::ChangePartnerConfirmModalController::Make();
    const Node attention = Modals::ChangePartnerAttentionModalController::Make();
    const Node complete = Modals::ChangePartnerCompleteModalController::Make();
    // Kept by the controller as well, so the help button and the detail views use the same modal.
    const Node induction =
        Modals::TutorialPrologueInductionModalController::Make().Into(c.tutorialPrologueInductionModal);
    const Node clearBonus = ChangePartnerClearBonusPopupController::Make();
    const Node tutorialInfo = TutorialInfoModalController::Make();
    // Must follow the Switch above, whose detail panels fill the two references dereferenced here.
    for (CharaDetailViewController* view : {&*c.charaDetailView, &*c.futureCharaDetailView})
        WireDialogs(*view, confirm, attention, complete, induction, clearBonus, tutorialInfo);

    // The skip modal comes from an empty node that carries its component; ShowTutorialStart sets
    // up its content before showing it. The story player is registered as a template, and
    // ReadOutlineStory makes an instance when a story is read.
    return Theme::Screen(Backdrop::Harbour, panels.Fill())
        .Add(confirm, attention, complete, induction, clearBonus, tutorialInfo,
             Modals::TutorialOutlineModalController::Make().Into(c.tutorialOutlineModal),
             Node().With(c.tutorialSkipModal),
             CommonUI::Prompts::StoreReviewModalController::Make().Into(c.storeReviewModal))
        .Template(c.commonStoryPlayer, CommonStoryPlayerController::Make());
}

}

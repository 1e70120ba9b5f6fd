/*
 * Builds the node tree of the deck editor: the pager of decks at the top, the tool row, the card
 * grid and the modals laid over them. Each function creates nodes and, through Into, stores the
 * parts in the controller or cell that will drive them later. Parts that depend on data, such as
 * cards, locks and tutorial pointers, start hidden or empty. The order in which pages and
 * positions are built matters, since the scene controller finds them by index.
 */
#include "App/Card/CardListLayout.h"
#include "App/Common/Const/Const.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/Picker/PickerGroup.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalController.h"
#include "App/CommonUI/Theme/Paging.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/DeckEdit/DeckNameEditModalController.h"
#include "App/DeckEdit/DeckOrganizeEditSceneController.h"
#include "App/DeckEdit/EditDeckCardCell.h"
#include "App/DeckEdit/RecommendDeckModalController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/UI/InputField.h"
#include "Vestra/CommonUI/Picker/CommonPicker.h"

namespace App::DeckEdit
{

using namespace Theme;

namespace
{

// 160 by 300, about 0.53, so a position is a tall card and keeps that shape at whatever size the
// row gives it.
constexpr float PositionAspect = 160.0f / 300;

Node Pointer()
{
    // Moves from 0 to -12 and back to 0 within 0.8 seconds. The first and last values are equal,
    // so the loop has no jump.
    const Clip bob = Clip("Bob", 0.8f).Track("", Property::OffsetY, {{0, 0}, {0.4f, -12}, {0.8f, 0}}).Loop();
    return Glyph("glyph_down", 64, Palette::Rose).With<Animator>([&](Animator& animator) { animator.Add(bob); });
}

/// The card's long picture with its skill mark and level, as tall as the position.
Node PositionThumbnail()
{
    return Build<CardThumbnail>([](CardThumbnail& t) {
        const Node picture = RawPicture().Fill(4).Into(t.thumbnail);
        // Into has already filled t.thumbnail on the line above, so the fit can be set here;
        // before that line the reference would be empty.
        t.thumbnail->SetFit(RawImage::Fit::Cover);
        return Stack(picture,
                     AtlasPicture("cards", "card_mark_skill")
                         .Size(34)
                         .Anchor(Corner::BottomLeft, {4, 40})
                         .Hidden()
                         .Into(t.skillIcon),
                     SynthesisCount::Make(28).Anchor(Corner::TopRight, {-4, -36}).Into(t.synthesisCount));
    });
}

Node PositionFace()
{
    return Build<ViewCardBase>([](ViewCardBase& v) {
        // The charm text sits on a dark, partly transparent pill so that white figures stay
        // readable over a bright picture.
        const Node charm =
            Row({.spacing = Space::XS, .padding = {0, 4}, .justify = Justify::Center}, Icon("common_icon_charm", 24),
                Value({}, {.size = 20, .color = Color::White(), .bold = true}).Into(v.charmText));
        return Stack(
            PositionThumbnail().Into(v.cardThumbnail),
            Backed(charm, "shape_pill").Tint(Color::Rgb(0x3A2E3A, 0.7f)).Height(32).Anchor(Corner::Bottom, {0, 6}));
    });
}

// One position of a deck, built with its three faces, empty, card and lock, stacked in the same
// place. Card and lock start hidden, so a position looks empty until its cell is given data.
Node PositionLayout(EditDeckCardCell& c)
{
    const Node leader = Tag("DECK_EDIT_LEADER", Palette::Bronze).Height(30).Anchor(Corner::Top, {0, -4});
    const Node card = Stack(PositionFace().Into(c.viewCardBase), leader.Into(c.deckLeaderIcon));
    const Node empty = Stack(Glyph("glyph_plus", 40, Palette::Faint));
    const Node lock = Column(
        {.spacing = Space::S, .padding = Space::S, .justify = Justify::Center}, Glyph("glyph_lock", 40, Palette::Muted),
        Caption({}, {.size = 18, .color = Palette::Muted, .align = TextAnchor::MiddleCenter}).Into(c.lockText));
    // The negative fill lets the outline stand 6 units outside the cell, so it surrounds the card
    // instead of covering its edge.
    const Node frame = Picture("shape_outline").Tint(Palette::Rose).Fill(-6).Overlay().Hidden();
    const Node cell =
        Backed(
            Stack(empty.Into(c.thumbnailBase), card.Hidden().Into(c.cardObject), lock.Hidden().Into(c.lockObject),
                  Card::PositionMarks(c.setNumIconSwitchToggle, Const::MaxCardInADeck).Anchor(Corner::TopLeft, {-4, 4}),
                  frame.Into(c.selectFrame)),
            PanelKind::Inset)
            .Aspect(PositionAspect);
    const Node button = Tappable(cell).Into(c.button);
    // Set after Into, which is what fills c.button. Long press mode is needed for the card detail,
    // which the scene controller opens from a held position.
    c.button->isLongPressMode = true;
    return button;
}

Node PageLayout(EditDeckCell& c)
{
    // Room above for the position marks, which stand out of the cards and the pager clips.
    const Node row = Row({.spacing = Space::S, .padding = {Space::S, Space::S, Space::S, 0}});
    // Cells join CardCellList in the order of their positions. The scene controller counts on
    // this: it takes index 0 as position 1, index 1 as position 2, and so on.
    for (int position = 1; position <= Const::MaxCardInADeck; ++position)
        row.Add(Build(PositionLayout).Grow().Into(c.CardCellList));
    return row;
}

Node DeckHeading(DeckOrganizeEditSceneController& c)
{
    // The name takes the spare width and stays on one line, so a long name cannot push the charm
    // total out of the row or make the heading taller.
    const Node name =
        Row({.spacing = Space::S}, Heading({}, {.size = TypeSize::Body, .singleLine = true}).Into(c.deckNameText),
            SmallButton("DECK_EDIT_NAME_BUTTON")
                .Name("Rename")
                .Into(c.deckNameEditButton)
                .OnClick(Bind(&c, &DeckOrganizeEditSceneController::OnClickEditDeckNameButton)));
    const Node charm = Row({.spacing = Space::XS}, Label("DECK_EDIT_TOTAL_CHARM", {.color = Palette::Muted}),
                           Icon("common_icon_charm", 30),
                           Value({}, {.size = TypeSize::Body, .bold = true}).Into(c.totalCharmParameterText));
    return Row({.spacing = Space::M, .padding = {Space::S, 0}}, name.Grow(), charm);
}

Node Decks(DeckOrganizeEditSceneController& c)
{
    std::vector<Node> pages;
    // The number of decks is not known yet, so there is a page for as many as there may be, in
    // deck order. The scene controller removes the surplus once the decks have loaded.
    for (int deck = 0; deck < Const::MaxDecks; ++deck)
        pages.push_back(Build(PageLayout).Into(c.editDeckCellList));
    const Node pager = Pager({.dots = true, .isSelfInit = true}, pages).Into(c.deckTabScrollView);
    // Shown in the tutorial after a grid card is tapped, to point at the position to tap next. It
    // overlays the pager, so it takes no room in the layout.
    const Node pointer =
        Pointer().Anchor(Corner::Top, {-90, 40}).Overlay().Hidden().Into(c.deckEditDeckSelectTutorialArrow);
    return Backed(
        Column({.spacing = Space::S, .padding = {0, Space::M}}, DeckHeading(c), Stack(pager, pointer).Height(350)),
        PanelKind::Glass);
}

Node Tools(DeckOrganizeEditSceneController& c)
{
    const Node recommend =
        Button("DECK_EDIT_RECCOMEND_BUTTON", {.kind = ButtonKind::Positive, .size = ButtonSize::Small})
            .Name("Recommend")
            .Into(c.recommendDeckButton)
            .OnClick(Bind(&c, &DeckOrganizeEditSceneController::OnClickRecommendDeck));
    // GridTools gets the two button references by address and fills them, so the controller can
    // switch the buttons off in the tutorial.
    const Node tools = Card::GridTools(
        c.charaPickerButtonText, c.listSortButtonText, Bind(&c, &DeckOrganizeEditSceneController::OnClickFilter),
        Bind(&c, &DeckOrganizeEditSceneController::OnClickSort), &c.charaPickerButton, &c.listSortButton);
    return Row({.spacing = Space::S}, tools.Grow(), recommend);
}

Node RecommendLine()
{
    // As tall as its tallest choice, so that a last row holding only the event choices takes no more room than they
    // need and ten characters fit without scrolling.
    return Row({.spacing = Space::S, .justify = Justify::Start});
}

// One character choice that can be ticked. Its look comes from two backgrounds, on and off, that
// the picker mark swaps, and the tick belongs to the on background so that it appears and goes
// with it.
Node RecommendChoiceLayout(Common::UI::PickerGroupCharaItem& c)
{
    const Node on = Backed(Stack(), PanelKind::Selected).Fill().Hidden();
    const Node off = Backed(Stack(), PanelKind::Cell).Fill();
    const Node name = Body({}, {.size = TypeSize::Caption, .singleLine = true, .preset = "Option"});
    on.Add(Picture("common_check_on").Size(36).Anchor(Corner::TopRight, {-6, -6}).Overlay());
    const Node entry =
        Column({.spacing = Space::XS, .padding = {Space::S, Space::S, Space::S, Space::S}, .justify = Justify::Center},
               off, on, AtlasPicture("cards").Size(72).Into(c.image), name)
            .Width(140);
    // The order counts: contentItem has to be filled first, because the next two calls reach
    // button and checkObj through it.
    entry.Blocking().With(c.contentItem).With(c.contentItem->button).With(c.contentItem->checkObj);
    CommonButton& button = *c.contentItem->button;
    // The on and off backgrounds already show the state, so the button adds no change of its own.
    button.SetTransition(Selectable::Transition::None);
    button.isToggleMode = true;
    // The same text node serves the button here and the picker mark below, so a label set through
    // either one shows in the same place.
    name.Into(button.buttonText);
    PickerContainerController& mark = *c.contentItem->checkObj;
    name.Into(mark.text);
    on.Into(mark.onObject);
    off.Into(mark.offObject);
    return Unthrottled(entry);
}

Node EventChoice(std::string_view key, std::string_view name)
{
    return PickerOption(key, true).Name(std::string(name)).Width(280);
}

Node RecommendContentLayout(RecommendDeckModalContentItem& c)
{
    // The picker group sits on the column that holds the choices. The "all" option is outside it,
    // in a reference of its own.
    const Node lines = Column({.spacing = Space::S}).With(c.pickerGroup);
    lines.Add(RecommendLine().Into(c.lineBase), Build(RecommendChoiceLayout).Into(c.charaPickerButtonBase),
              EventChoice("DECK_EDIT_RECCOMEND_SCENARIO", "Scenario").Into(c.scenarioEventPicker),
              EventChoice("DECK_EDIT_RECCOMEND_COLLECT", "Collect").Into(c.collectEventPicker));
    // Only the choices scroll. The message and the "all" option stay in view above them, and the
    // fixed height leaves the scroll area the rest.
    return DialogContent(Caption("DECK_EDIT_RECCOMEND_MODAL_MESSAGE", {.color = Palette::Muted}),
                         PickerOption("DECK_EDIT_RECCOMEND_ALL", true).Name("All").Into(c.allSelectPicker),
                         ScrollArea(lines).Grow())
        .Height(720)
        .Into(c.rect);
}

Node NameContentLayout(DeckNameEditModalContentItem& c)
{
    // The limit comes from the content item's constant, 10, and is enforced by the field while the
    // player types.
    return DialogContent(TextField("DECK_TOP_EDIT_NAME_MODAL_PLACEHOLDER",
                                   {.characterLimit = DeckNameEditModalContentItem::CharacterLimit})
                             .Name("DeckName")
                             .Into(c.DeckNameInputField));
}

}

Node RecommendDeckModalController::Make()
{
    // The content layout is registered as a template in baseContent, not placed in the modal
    // directly.
    return Build<RecommendDeckModalController>(
        [](RecommendDeckModalController& c) { return Node().Template(c.baseContent, Build(RecommendContentLayout)); });
}

Node DeckNameEditModalController::Make()
{
    // baseContentObject becomes the pattern that SetupToShow hands to the shared modal each time
    // it opens.
    return Build<DeckNameEditModalController>(
        [](DeckNameEditModalController& c) { return Node().Template(c.baseContentObject, Build(NameContentLayout)); });
}

Node DeckOrganizeEditLayout(DeckOrganizeEditSceneController& c)
{
    const Node grid = Card::CardGrid(c.listGridView, c.scrollRect, c.attentionText);
    // Points at the top left of the grid, where the first card is, the one card that the tutorial
    // leaves unlocked.
    const Node pointer =
        Pointer().Anchor(Corner::TopLeft, {60, -40}).Overlay().Hidden().Into(c.deckEditCardSelectTutorialArrow);
    const Node content = Column({.spacing = Space::S}, Decks(c), Tools(c), Stack(grid, pointer).Grow());
    // The popups and modals are added after the content, as children of the screen and not of the
    // column, so they do not take part in its layout.
    return Theme::Screen(Backdrop::Garden, content)
        .Add(CardDetailPopupController::Make().Into(c.cardDetailPopupController),
             ListPicker().Into(c.sortModalController),
             CharaPickerModalController::Make().Into(c.charaPickerModalController),
             BasicWebViewModalController::Make().Into(c.basicWebViewModal),
             DeckNameEditModalController::Make().Into(c.deckNameEditModal),
             RecommendDeckModalController::Make().Into(c.recommendDeckModalController),
             TutorialInfoModalController::Make().Into(c.tutorialInfoModal));
}

}

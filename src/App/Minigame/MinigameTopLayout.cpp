/*
 * Builds the node tree of the mini-game's top and hands its parts to the objects that drive them.
 * Each helper builds one block, and `Into` stores the built view or node in a field of the scene
 * controller or of the block's own view, so the scene controller later works on those fields and
 * not on the tree. Much of the tree starts hidden and is switched on once the kind of play and the
 * player's state are known. `MinigameTopLayout` puts the blocks together and adds the
 * communicator, the recovery controllers and the modals.
 */
#include "App/Common/Animation/AnimatorRunner.h"
#include "App/Common/Const/Const.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/StaminaRecoverModal/StaminaRecoverModalController.h"
#include "App/CommonUI/Theme/Paging.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/Minigame/DeckListView.h"
#include "App/Minigame/MinigameTopCommunicator.h"
#include "App/Minigame/MinigameTopSceneController.h"
#include "App/Minigame/MinigameTopWidgets.h"
#include "App/Minigame/StaminaRecoverController.h"
#include "App/PartyEvent/PartyEventGuideModalController.h"
#include "App/ScenarioEvent/ScenarioEventGuideModalController.h"
#include "Engine/Animation/Animator.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"

namespace App::Minigame
{

using namespace Theme;

namespace
{

// About 0.533. The float in the dividend matters: with two integers the division would give 0.
constexpr float CardAspect = 160.0f / 300;

// The arrow that the tutorial shows over the ten-play button. Its bob starts and ends at offset 0,
// so the loop runs on without a jump.
Node Pointer()
{
    const Clip bob = Clip("Bob", 0.8f).Track("", Property::OffsetY, {{0, 0}, {0.4f, -12}, {0.8f, 0}}).Loop();
    return Glyph("glyph_down", 64, Palette::Rose).With<Animator>([&](Animator& animator) { animator.Add(bob); });
}

// One card cell, used for the deck's cards and for the support card alike. It sets up every state
// at once (empty, locked, filled, with its marks), and the view then switches the stored objects
// on and off.
Node CardLayout(CardRectangleViewBase& c)
{
    const Node picture = RawPicture().Fill(4).Into(c.picture);
    c.picture->SetFit(RawImage::Fit::Cover);
    // The count's text goes into its own field, while the pill around it becomes
    // `synthesisObject`, so the view can hide plus sign, number and plate in one step.
    const Node synthesis =
        Row({.spacing = Space::XS, .padding = {6, 2}}, Glyph("glyph_plus", 18, Color::White()),
            Value({}, {.size = 18, .color = Color::White(), .bold = true}).Into(c.synthesisCountText));
    const Node card =
        Stack(picture,
              Backed(synthesis, "shape_pill")
                  .Tint(Color::Rgb(0x3A2E3A, 0.7f))
                  .Height(28)
                  // Above the rarity stars, which five of take the card's whole width.
                  .Anchor(Corner::BottomRight, {-4, 30})
                  .Into(c.synthesisObject),
              // On a dark pill, as the count above them, since the card's picture may be light or gold.
              Backed(Row({.padding = {8, 0}},
                         Label({}, {.size = 18, .color = Palette::Gold, .singleLine = true}).Into(c.rarityText)),
                     "shape_pill")
                  .Tint(Palette::Night)
                  .Height(26)
                  .Anchor(Corner::BottomLeft, {4, 4}),
              Glyph("glyph_star", 26, Palette::Gold).Anchor(Corner::TopRight, {-4, -4}).Into(c.skillIcon),
              Glyph("glyph_star", 34, Palette::Rose)
                  .Anchor(Corner::TopRight, {-1, -1})
                  .Hidden()
                  .With<Animator>([&c](Animator& animator) {
                      // The pulse waits until the view starts it through `skillActiveAnimation`;
                      // without this it would run from the start on an icon that is still hidden.
                      animator.playsAutomatically = false;
                      // Alpha goes from 0.2 up to 1 at 0.6 seconds and back to 0.2 at 1.2, so that
                      // the end of one round meets the start of the next.
                      animator.Add(
                          Clip("Fade", 1.2f).Track("", Property::Alpha, {{0, 0.2f}, {0.6f, 1}, {1.2f, 0.2f}}).Loop());
                      c.skillActiveAnimation = &animator;
                  })
                  .Into(c.skillActiveIcon),
              Glyph("glyph_log", 24, Palette::Sea).Anchor(Corner::TopLeft, {4, -4}).Hidden().Into(c.storyIcon));
    // The three tags have the same anchor and offset, so they would lie on top of each other if
    // shown together. They are kept outside `cardObject`, so hiding the card does not hide them.
    const Node marks =
        Stack(
            Tag("MINIGAME_TOP_LEADER", Palette::Bronze)
                .Height(28)
                .Anchor(Corner::Top, {0, -4})
                .Hidden()
                .Into(c.leaderIcon),
            Tag("MINIGAME_TOP_GUEST", Palette::Sea).Height(28).Anchor(Corner::Top, {0, -4}).Hidden().Into(c.guestIcon),
            Tag("MINIGAME_TOP_FOLLOW", Palette::Rose)
                .Height(28)
                .Anchor(Corner::Top, {0, -4})
                .Hidden()
                .Into(c.followIcon))
            .Overlay();
    // A fresh cell shows the empty plus sign, with lock, card and support outline hidden. The
    // outline's negative fill lets it reach 4 beyond the cell's edge.
    const Node cell =
        Backed(Stack(Stack(Glyph("glyph_plus", 36, Palette::Faint)).Into(c.emptyObject),
                     Stack(Glyph("glyph_lock", 36, Palette::Muted)).Hidden().Into(c.lockObject),
                     card.Hidden().Into(c.cardObject), marks,
                     Picture("shape_outline").Tint(Palette::Sea).Fill(-4).Overlay().Hidden().Into(c.supportOutline)),
               PanelKind::Inset)
            .Aspect(CardAspect);
    // The whole cell is the button, so an empty or locked one takes taps as well. Long-press mode
    // is what lets a held card open its details.
    const Node button = Tappable(cell).Into(c.button);
    c.button->isLongPressMode = true;
    return button;
}

// One deck's page: the deck's own cards side by side, then the support card with its caption.
Node DeckPageLayout(DeckView& c)
{
    const Node row = Row({.spacing = Space::S, .padding = {Space::S, 0}});
    // Positions count from 1 in the names (`Card1`, `Card2` and so on), while `cells` is filled
    // from index 0, so `Card1` is `cells[0]`.
    for (int position = 1; position <= Common::Const::MaxCardInADeck; ++position)
        row.Add(Build(CardLayout).Grow().Name("Card" + std::to_string(position)).Into(c.cells));
    // On a plate, as the stamina, since the night's backdrop is dark.
    const Node caption = Backed(
        Row({.padding = {Space::S, 0}, .justify = Justify::Center}, Caption("MINIGAME_TOP_SUPPORT")), PanelKind::Glass);
    // The support cell goes into a field of its own and not into `cells`, so a loop over the
    // deck's cards does not meet it.
    row.Add(Column({.spacing = Space::XS}, caption, Build(CardLayout).Name("Support").Into(c.supportCell)).Grow());
    return row;
}

// The figures below the decks. They exist once for the whole list and not per page, so they have
// to be filled anew when the shown deck changes.
Node Totals(DeckListView& c)
{
    const Node name = Heading({}, {.size = TypeSize::Body, .singleLine = true}).Into(c.deckNameText);
    const Node charm = Row({.spacing = Space::XS}, Label("MINIGAME_TOP_TOTAL_CHARM", {.color = Palette::Muted}),
                           Icon("common_icon_charm", 28), Value().Into(c.totalCardParameterText));
    // The arrow rises each time another deck's gain is shown.
    const Clip up = Clip("Up", 0.8f)
                        .Track("", Property::OffsetY, {{0, 12}, {0.8f, -12, Ease::OutCubic}})
                        .Track("", Property::Alpha, {{0, 0}, {0.3f, 1}, {0.8f, 1}})
                        .OnTrigger("ChangeUpCountTrigger");
    // Hidden and not self-playing: the view shows the arrow and fires `ChangeUpCountTrigger`
    // through `upCountAnimator`. The clip has no loop, so each trigger gives one rise.
    const Node arrow = Glyph("glyph_rise", 26, Palette::Rose).Hidden().With<Animator>([&c, up](Animator& animator) {
        animator.playsAutomatically = false;
        animator.Add(up);
        c.upCountAnimator = &animator;
    });
    const Node expect = Row({.spacing = Space::XS}, Label({}, {.color = Palette::Muted}).Into(c.expectGetTitleText),
                            Value({}, {.color = Palette::Rose}).Into(c.expectGetText), arrow);
    // Label and value sit in one row stored as `bonusRateObject`, so a deck list without a bonus
    // shows neither of them.
    const Node bonus = Row({.spacing = Space::XS}, Label("MINIGAME_TOP_BONUS_RATE", {.color = Palette::Muted}),
                           Value().Into(c.bonusRateText))
                           .Hidden()
                           .Into(c.bonusRateObject);
    const Node points = Row({.spacing = Space::XS}, Label({}, {.color = Palette::Muted}).Into(c.totalPointTitleText),
                            Value().Into(c.totalPointText));
    const Node avatar = Row({.spacing = Space::XS}, Label("MINIGAME_TOP_AVATAR_CHARM", {.color = Palette::Muted}),
                            Value().Into(c.totalAvatarCharmText))
                            .Into(c.totalAvatarCharmView);
    return Panel(PanelKind::Plain, Row({.spacing = Space::M}, name.Grow(), charm),
                 Row({.spacing = Space::M}, expect.Grow(), bonus), Rule(),
                 Row({.spacing = Space::M}, points.Grow(), avatar));
}

// The deck list with its pager, buttons and totals. Its parts go into the `DeckListView`, except
// the mission button, which the scene controller shows or hides itself.
Node Decks(MinigameTopSceneController& c)
{
    return Build<DeckListView>([&](DeckListView& view) {
               std::vector<Node> pages;
               // Builds a page for each of the `MaxDecks` decks, whatever the player owns. The
               // pages are stored in deck order, so a page's index tells its deck.
               for (int deck = 0; deck < Common::Const::MaxDecks; ++deck)
                   pages.push_back(Build(DeckPageLayout).Into(view.pages));
               const Node pager =
                   Pager({.dots = true, .isSelfInit = true}, pages).Height(320).Into(view.pageScrollView);
               const Node deckButton = SmallButton("MINIGAME_TOP_DECK_BUTTON").Name("Deck").Into(view.deckButton);
               // This button gets its click handler here, unlike the play and link buttons, which
               // `WireButtons` connects. A second handler there would open the mission scene
               // twice.
               const Node missionButton = SmallButton("MINIGAME_TOP_MISSION_BUTTON")
                                              .Name("Mission")
                                              .OnClick(Bind(&c, &MinigameTopSceneController::OnParameterMissionButton))
                                              .Into(c.missionButton);
               return Column({.spacing = Space::S}, pager,
                             Row({.spacing = Space::S, .justify = Justify::SpaceBetween}, missionButton, deckButton),
                             Totals(view));
           })
        .Into(c.deckListView);
}

// The view is built the same for ordinary and party stamina; `SetupStamina` decides which of the
// two it shows and which recovery controller gets the button.
Node StaminaLayout(MinigameTopSceneController& c)
{
    return Build<StaminaView>([](StaminaView& view) {
               // The backdrops run from a light harbour to the party's night: the figures stand on a plate.
               const Node figures =
                   Backed(Row({.spacing = Space::S, .padding = {Space::M, Space::XS}},
                              Label({}, {.bold = true}).Into(view.staminaLavel), Gauge(view.gaugeImage).Grow(),
                              Value().Name("Stamina").Into(view.staminaText)),
                          PanelKind::Glass);
               return Row({.spacing = Space::S}, figures.Grow(),
                          SmallButton("MINIGAME_TOP_RECOVER_BUTTON").Name("Recover").Into(view.recoverButton));
           })
        .Into(c.staminaView);
}

Node AvatarLayout(MinigameTopSceneController& c)
{
    return Build<AvatarThumbnailView>([](AvatarThumbnailView& view) {
               // The person stands in for a picture that cannot be had.
               const Node picture = RawPicture()
                                        .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); })
                                        .Fill(4)
                                        .Into(view.image);
               // The picture lies over the person glyph, so the glyph shows for as long as the
               // picture has nothing to draw.
               const Node face = Backed(Stack(Glyph("glyph_person", 56, Palette::Faint), picture), PanelKind::Inset);
               return Stack(face.Size(96).Name("PlayerAvatar"), Node().Hidden().Into(view.avatarPointObject),
                            Glyph("glyph_star", 24, Palette::Gold).Hidden().Into(view.skillMark))
                   .With(view.thumbnailLoader);
           })
        .Into(c.avatarThumbnailView);
}

// The line of event messages above the decks. The texts themselves are kept by the scene
// controller, and the view shows one at a time.
Node Notice(MinigameTopSceneController& c)
{
    // One round takes 4 seconds: in by 0.4, held until 3.6, out at 4. The event that changes the
    // text fires at 4, when alpha is 0, so the swap is not seen. If the clip's length changes, the
    // last key and the event's time have to move with it.
    const Clip rotate = Clip("Rotate", 4)
                            .Track("", Property::Alpha, {{0, 0}, {0.4f, 1}, {3.6f, 1}, {4, 0}})
                            .Event(4, &EventNotificationViewController::ChangeEventNotificationText)
                            .Loop();
    return Build<EventNotificationViewController>([&](EventNotificationViewController& view) {
               // The way back to the controller, which owns the list of texts and the index of the
               // one on show.
               view.minigameTopSceneController = &c;
               return Backed(Row({.padding = {Space::M, Space::S}},
                                 Label({}, {.singleLine = true}).Grow().Into(view.infoText)),
                             PanelKind::Inset)
                   .With<Animator>([&](Animator& animator) {
                       animator.Add(rotate);
                       // Kept so that `EventNotificationViewDisplay` can switch the rotation off
                       // when a single message has to stand still.
                       view.animator = &animator;
                   });
           })
        .Into(c.eventNotificationView);
}

// The pointer shares a stack with the ten-play button because the tutorial leaves just that one to
// press. It is an overlay, so it takes no room in the row.
Node PlayButtons(MinigameTopSceneController& c)
{
    const Node one = Button("MINIGAME_TOP_ONE_PLAY").Name("OnePlay").Into(c.onePlayButton);
    const Node ten = Button("MINIGAME_TOP_TEN_PLAY", ButtonKind::Special).Name("TenPlay").Into(c.tenPlayButton);
    const Node pointer = Pointer().Anchor(Corner::Top, {0, 60}).Overlay().Hidden().Into(c.tutorialArrow);
    return Row({.spacing = Space::M, .justify = Justify::Center}, one, Stack(ten, pointer));
}

// The card story button starts hidden; `WireButtons` shows it when the saved flag says that a
// story was released.
Node Links(MinigameTopSceneController& c)
{
    return Row({.spacing = Space::S, .justify = Justify::Center},
               SmallButton("MINIGAME_TOP_HISTORY_BUTTON").Name("History").Into(c.historyButton),
               SmallButton("MINIGAME_TOP_SUPPORT_BUTTON").Name("SupportCard").Into(c.supportCardButton),
               SmallButton("MINIGAME_TOP_CARD_STORY_BUTTON").Name("CardStory").Hidden().Into(c.cardStoryButton));
}

}

// The scene's root. The scene controller's fields are filled while this runs, so its `Initialize`
// may count on them.
Node MinigameTopLayout(MinigameTopSceneController& c)
{
    // The order has to be that of `BgToggleIndex`, since `Setup` picks the backdrop by its index
    // in `backgrounds`. The first is visible until then.
    const Node backgrounds = Stack(BackdropPicture(Backdrop::Harbour).Into(c.backgrounds),
                                   BackdropPicture(Backdrop::Festival).Hidden().Into(c.backgrounds),
                                   BackdropPicture(Backdrop::Night).Hidden().Into(c.backgrounds));
    const Node top =
        Row({.spacing = Space::M}, AvatarLayout(c), Column({.spacing = Space::S}, StaminaLayout(c), Notice(c)).Grow());
    // The growing spacer takes the height that is left and so keeps the play buttons at the bottom
    // edge.
    const Node content = Column({.spacing = Space::M}, top, Decks(c), Links(c), Spacer().Grow(), PlayButtons(c));
    // A node without a picture that carries both recovery controllers. Both exist for every kind
    // of play, and `SetupStamina` chooses between them.
    const Node recover = Node()
                             .With<StaminaRecoverController>([&](StaminaRecoverController& controller) {
                                 c.staminaRecoverController = &controller;
                             })
                             .With<PartyStaminaRecoverController>([&](PartyStaminaRecoverController& controller) {
                                 c.partyStaminaRecoverController = &controller;
                             })
                             .Name("Recovery");
    // The communicator and the `AnimatorRunner` have to be on the same node, because the
    // communicator looks for its runner beside itself. The modals are added after the content and
    // outside `uiCanvas`, so hiding the canvas leaves them alone.
    return MainLayer()
        .Add(backgrounds, ScreenArea().Add(content).Into(c.uiCanvas), recover)
        .With(c.communicator)
        .With<Common::Animation::AnimatorRunner>()
        .Add(TutorialInfoModalController::Make().Into(c.tutorialInfoModal),
             BasicWebViewModalController::Make().Into(c.basicWebViewModal),
             ScenarioEvent::ScenarioEventGuideModalController::Make().Into(c.scenarioEventGuideModal),
             PartyEvent::PartyEventGuideModalController::Make().Into(c.partyEventGuideModal),
             CardDetailPopupController::Make().Into(c.cardDetailPopupController),
             StaminaRecoverModalController::Make().Into(c.staminaRecoverModal),
             PartyStaminaRecoverModalController::Make().Into(c.partyStaminaRecoverModal));
}

}

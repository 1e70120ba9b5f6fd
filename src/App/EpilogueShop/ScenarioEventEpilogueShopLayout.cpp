/*
 * Builds the widget trees of the epilogue shop screen and of its purchase and bonus dialogs. Each
 * layout function takes the component it belongs to and stores the parts in that component's
 * fields through `Into`, so the texts, pictures and visibility can be set later through those
 * references. The `Make` functions wrap a dialog's content as a template of its controller.
 * `ScenarioEventEpilogueShopLayout` joins everything: the card carousel with its arrows, the offer
 * and all-bonus panels, then the story player's template and the dialogs.
 */
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/EventCarousel/EventCarouselController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/CommonUI/Widgets/PointDisplayController.h"
#include "App/EpilogueShop/ScenarioEventEpilogueModals.h"
#include "App/EpilogueShop/ScenarioEventEpilogueShopController.h"
#include "Vestra/CommonUI/Effects/GaussianBlur.h"
#include "Vestra/CommonUI/UIChangeDataController.h"

namespace App::EpilogueShop
{

using namespace Theme;

namespace
{

// Fills its frame completely, cropping whatever does not fit. The logo and the confirm dialog's
// thumbnail use the Contain fit instead, since those must be seen whole.
Node Cover()
{
    return RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); });
}

// One page of the carousel, layered from back to front: the background with its blurred copy, the
// character, then the text panel.
Node CardLayout(ScenarioEventEpilogueCharaDetailGridViewCell& c)
{
    // Both pictures share one frame, the blurred one on top. Its automatic mode is switched off,
    // which leaves the moment of blurring to the code that holds `_bgBlur`.
    const Node background = Stack(Cover().Into(c._bgImage),
                                  Cover()
                                      .With<Vestra::CommonUI::GaussianBlur>(
                                          [](Vestra::CommonUI::GaussianBlur& blur) { blur.isAutomatically = false; })
                                      .Into(c._bgBlur));
    const Node chara = CharacterView().Size(0).Anchor(Corner::Top, {0, -420}).Into(c._characterViewController);
    // The three texts start empty and are filled for each epilogue; the alert differs from the
    // others by its warning colour.
    const Node info = Backed(Column({.spacing = Space::XS, .padding = Space::M}, Heading().Into(c._epilogueTitleText),
                                    Body({}, {.size = 24}).Into(c._epilogueInfoText),
                                    Caption({}, {.color = Palette::Warning}).Into(c._epilogueAlertText)),
                             PanelKind::Glass);
    // The growing spacer takes all free height and so keeps the panel at the card's bottom,
    // however many lines its texts need. Clipping cuts the character at the card's edge, so that
    // it does not reach into the neighbouring page.
    return Stack(background, chara, Column({.padding = {Space::M, Space::S}}, Spacer().Grow(), info)).Clip();
}

/// A count over an item's picture, which may be light: on a dark pill, which has no height while the count is hidden.
Node CountOnPicture(Ref<CommonText>& count)
{
    const Node text = Label({}, {.size = TypeSize::Caption, .bold = true, .onPicture = true}).Hidden().Into(count);
    // The padding is horizontal only. With any vertical padding a strip of the pill would remain
    // while the text is hidden, and the code that shows the count would have to switch the pill as
    // well.
    return Backed(Row({.padding = {8, 0}}, text), "shape_pill").Tint(Palette::Night.WithAlpha(0.85f));
}

// Used for both the set item and the all-epilogues bonus, so a change here shows in both panels.
// The stack has the thumbnail's size of 120, which puts the corner anchors on the picture's own
// corners. The story mark and the count stay hidden until they are switched on for a reward that
// has them.
Node BonusCellLayout(ScenarioEventEpilogueShopBonusCell& c)
{
    return Stack(Thumbnail(120).Into(c.ItemRawImage),
                 AtlasPicture("cards", "card_mark_story")
                     .Size(36)
                     .Anchor(Corner::TopRight, {4, 4})
                     .Hidden()
                     .Into(c.StoryIconObject),
                 CountOnPicture(c.CounterText).Anchor(Corner::BottomRight, {-6, 4}))
        .Size(120);
}

/// A locked price wears a padlock: its tap only says what opens it.
Node PriceButton(const std::string& name, ButtonKind kind, Ref<CommonText>& price, Ref<CommonButton>& button,
                 bool isLocked = false)
{
    // A `Node` works as a handle: `Add` on this const one extends the row it refers to, and the
    // result need not be kept.
    const Node label = Row({.spacing = Space::XS, .padding = {Space::M, 0}, .justify = Justify::Center});
    // Added before the rest because the row keeps the order of its children: a locked button reads
    // padlock, diamond, price, buy label, and an open one the same without the padlock.
    if (isLocked)
        label.Add(Glyph("glyph_lock", 30, Palette::Muted));
    label.Add(Icon("common_icon_dia", 36), ButtonLabel({}, kind).Into(price),
              ButtonLabel("SCENARIO_EVENT_EPILOGUE_SHOP_BUY_BUTTON", kind));
    return ButtonPlate(label, kind).Name(name).Into(button);
}

// The buttons for every state of an epilogue sit in one column, and the state is chosen by hiding
// and showing them rather than by rebuilding the panel.
Node OfferLayout(ScenarioEventEpilogueShopController& c)
{
    // The reference covers the caption and the cell together, so hiding this one object removes
    // the whole set item and the buttons can take the full width.
    const Node setItem =
        Column({.spacing = Space::XS},
               Caption("SCENARIO_EVENT_EPILOGUE_SHOP_SET_ITEM_LABEL", {.align = TextAnchor::MiddleCenter}),
               Tappable(Build(BonusCellLayout).Into(c._scenarioEventEpilogueShopBonusCell))
                   .Name("EpilogueSetItem")
                   .Into(c._bonusItemButton))
            .Into(c._scenarioEventEpilogueShopBonusObject);
    // At first only the open buy button and the free digest show. The locked buy button and the
    // read button start hidden, so code that reveals one of them must also hide the buy button it
    // replaces.
    const Node buttons =
        Column({.spacing = Space::S},
               PriceButton("BuyEpilogue", ButtonKind::Special, c._buyEpiloguePriceText, c._buyEpilogueButton),
               PriceButton("CanNotBuyEpilogue", ButtonKind::Negative, c._canNotBuyEpiloguePriceText,
                           c._canNotBuyEpilogueButton, true)
                   .Hidden(),
               Button("SCENARIO_EVENT_EPILOGUE_SHOP_READ_BUTTON", ButtonKind::Positive)
                   .Name("ReadEpilogue")
                   .Hidden()
                   .Into(c._transitionButton),
               ButtonPlate(ButtonLabel({}, ButtonKind::Sub).Into(c._freeDigestButtonText), ButtonKind::Sub)
                   .Name("FreeDigest")
                   .Into(c._freeDigestButton));
    return Backed(Row({.spacing = Space::M, .padding = Space::M}, setItem, buttons.Grow()), PanelKind::Plain)
        .Into(c._offerArea);
}

// Hidden as a whole at first. The reference is taken from the backed panel and not from the row
// inside it, so the glass background disappears together with the contents.
Node AllBonusLayout(ScenarioEventEpilogueShopController& c)
{
    return Backed(Row({.spacing = Space::M, .padding = {Space::M, Space::S}},
                      Paragraph("SCENARIO_EVENT_EPILOGUE_SHOP_ALL_BONUS_LABEL", {.size = 24}).Grow(),
                      Tappable(Build(BonusCellLayout).Into(c._scenarioEventAllEpilogueShopBonusCell))
                          .Name("AllEpilogueBonus")
                          .Into(c._allBonusItemButton)),
                  PanelKind::Glass)
        .Hidden()
        .Into(c.allEpilogueBonus);
}

// Gems and gold have a row each, with gems showing and gold hidden at first. Switching the
// currency means switching both `_gemObject` and `_goldObject`; changing only one would show two
// balances or none.
Node ConfirmLayout(ScenarioEventConfirmBuyEpilogueModalContent& c)
{
    return DialogContent(Row({.spacing = Space::S}, PointDisplay().Grow().Into(c._freeGemDisplay),
                             PointDisplay().Grow().Into(c._paidGemDisplay))
                             .Into(c._gemObject),
                         Row({}, PointDisplay().Grow().Into(c._goldDisplay)).Hidden().Into(c._goldObject),
                         RawPicture()
                             .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
                             .Size(160)
                             .Into(c._thumbnail),
                         Heading({}, {.align = TextAnchor::MiddleCenter}).Into(c._itemName), Divider(),
                         Body({}, {.size = 26}).Into(c._description));
}

Node CompleteLayout(ScenarioEventCompleteBuyEpilogueModalContent& c)
{
    return DialogContent(Icon("icon_shop", 120), Body("SCENARIO_EVENT_COMPLETE_BUY_EPILOGUE_MODAL_MESSAGE"), Divider(),
                         ChangeRow().Into(c._uIChangeDataController));
}

// A larger form of the shop's bonus cell, 200 instead of 120, with the same story mark and count.
// Rarity and charm each store two references: the value to fill in, and the whole row to hide for
// a reward that has no such value.
Node BonusDetailLayout(ScenarioEventEpilogueBonusDetailModalContent& c)
{
    const Node picture = Stack(Thumbnail(200).Into(c._thumbnail),
                               AtlasPicture("cards", "card_mark_story")
                                   .Size(48)
                                   .Anchor(Corner::TopRight, {4, 4})
                                   .Hidden()
                                   .Into(c._storyIconObject),
                               CountOnPicture(c._counterText).Anchor(Corner::BottomRight, {-8, 6}))
                             .Size(200);
    return DialogContent(picture, Heading({}, {.align = TextAnchor::MiddleCenter}).Into(c._bonusName),
                         ValueRow("CARD_RARITY", Value().Into(c._rarityValue)).Into(c._rarityObject),
                         ValueRow("CARD_CHARM", Value().Into(c._charmValue)).Into(c._charmObject), Divider(),
                         Paragraph({}, {.size = 24}).Into(c._message));
}

}

// The content goes in as a template and not as a child, so it is there to be instantiated when the
// dialog opens.
Node ScenarioEventCompleteBuyEpilogueModalController::Make()
{
    return Build<ScenarioEventCompleteBuyEpilogueModalController>([](auto& c) {
        return Node().Template(c._scenarioEventCompleteBuyEpilogueModalContent, Build(CompleteLayout));
    });
}

// The completion dialog and the other popup are children of this controller, so they are built
// along with it and can be opened from it without the shop passing them in.
Node ScenarioEventConfirmBuyEpilogueModalController::Make()
{
    return Build<ScenarioEventConfirmBuyEpilogueModalController>([](auto& c) {
        return Node()
            .Add(TokushohoPopupController::Make().Into(c.tokushohoPopupController),
                 ScenarioEventCompleteBuyEpilogueModalController::Make().Into(
                     c._scenarioEventCompleteBuyEpilogueModalController))
            .Template(c._scenarioEventConfirmBuyEpilogueModalContentObject, Build(ConfirmLayout));
    });
}

Node ScenarioEventEpilogueBonusDetailModalController::Make()
{
    return Build<ScenarioEventEpilogueBonusDetailModalController>([](auto& c) {
        return Node().Template(c._scenarioEventEpilogueBonusDetailModalContentObject, Build(BonusDetailLayout));
    });
}

Node ScenarioEventEpilogueShopLayout(ScenarioEventEpilogueShopController& c)
{
    // Every page is a copy of the card layout placed in `content`. The outer stack clips, so pages
    // beside the current one stay out of sight.
    const Node carousel = Build<CommonUI::EventCarouselController>([](CommonUI::EventCarouselController& view) {
        view.filling = CommonUI::EventCarouselController::Filling::AllAtOnce;
        return Stack(Stack().Into(view.content)).Clip().Template(view.pageTemplate, Build(CardLayout));
    });
    // The arrows come after the carousel in the stack and therefore lie over the pictures, where
    // they can be tapped.
    const Node strip =
        Stack(carousel.Into(c._charaViewController),
              ArrowButton(Edge::Left)
                  .Anchor(Corner::Left)
                  .OnClick(Bind(c._charaViewController, &CommonUI::EventCarouselController::OnLeftArrow))
                  .Name("PreviousEpilogue"),
              ArrowButton(Edge::Right)
                  .Anchor(Corner::Right)
                  .OnClick(Bind(c._charaViewController, &CommonUI::EventCarouselController::OnRightArrow))
                  .Name("NextEpilogue"));
    // The logo has a fixed height, so logos of different proportions do not move the carousel
    // below.
    const Node heading =
        Column({.spacing = Space::XS},
               RawPicture()
                   .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
                   .Height(88)
                   .Into(c._logoImage),
               Label({}, {.size = TypeSize::Caption, .align = TextAnchor::MiddleCenter}).Into(c.topLabelText));
    // The strip takes whatever height the heading and the panels leave. `_root` is this content
    // alone: hiding it leaves the backdrop and the dialogs as they are.
    const Node content = ScreenArea({.padding = {0, Space::S}})
                             .Add(Column({.spacing = Space::S}, heading, strip.Grow(),
                                         // Only the pictures run to the screen's edges.
                                         Column({.spacing = Space::S, .padding = {Metrics::ScreenMargin, 0}},
                                                OfferLayout(c), AllBonusLayout(c))))
                             .Into(c._root);
    // Later children lie above earlier ones, so the dialogs must be added after the content. The
    // story player is only a template here and does not exist until a story is played.
    return MainLayer()
        .Add(BackdropPicture(Backdrop::Boutique), content)
        .Template(c._commonStoryPlayer, Common::StoryPlayer::CommonStoryPlayerController::Make())
        .Add(ScenarioEventConfirmBuyEpilogueModalController::Make().Into(
                 c._scenarioEventConfirmBuyEpilogueModalController),
             ScenarioEventEpilogueBonusDetailModalController::Make().Into(
                 c._scenarioEventEpilogueBonusDetailModalController),
             CommonUI::EventBonus::EventBonusPopupController::Make().Into(c._scenarioEventBonusPopupController));
}

}

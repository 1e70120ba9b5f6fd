/*
 * Builds the page's tree of nodes and binds its widgets to the controller's references with Into.
 * Small functions make one part each, EventLayout joins them into the event page, and
 * ScenarioEventMypageLayout puts that page and the entry page under one switch, then adds
 * backgrounds and dialogs. Labels with an empty text and parts marked Hidden are only starting
 * states, which the controller changes once it has data. Several parts go into the same list,
 * hideableUiList, so that the interface switch can hide them together.
 */
#include "App/Banner/BannerListController.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/EventStoryProgress/ScenarioEventStoryProgress.h"
#include "App/CommonUI/EventTop/EventHomeLayout.h"
#include "App/CommonUI/EventTop/EventHomeVoiceLines.h"
#include "App/CommonUI/ItemDetail/ItemDetailModalController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/MyPage/StaminaGauge.h"
#include "App/RookieEvent/RookieEventPromoteModalController.h"
#include "App/ScenarioEvent/ScenarioEventFeverScheduleModalController.h"
#include "App/ScenarioEvent/ScenarioEventItemUseController.h"
#include "App/ScenarioEvent/ScenarioEventMypageController.h"
#include "App/ScenarioEvent/ScenarioEventPeriod.h"

namespace App::ScenarioEvent
{

using namespace Theme;
using CommonUI::EventTop::EventHomeBackgrounds;
using CommonUI::EventTop::EventHomeEndBand;
using CommonUI::EventTop::EventHomeFigure;
using CommonUI::EventTop::EventHomePage;
using CommonUI::EventTop::EventHomeSideButton;
using CommonUI::EventTop::EventHomeSideButtonSize;
using CommonUI::EventTop::EventHomeSideColumn;

namespace
{

// The growing spacer takes the free height above the button and so pushes it to the bottom, with a
// fixed gap of Space::XL left under it.
Node EntryLayout(ScenarioEventMypageController& c)
{
    return Column({.spacing = Space::M, .padding = {Space::L, Space::XL}}, Spacer().Grow(),
                  Button("SCENARIO_EVENT_MYPAGE_ENTRY_BUTTON", ButtonKind::Special).Name("Entry").Into(c.entryButton),
                  Spacer(Space::XL));
}

// Holds both arrangements at once and shows one of them: the single figure starts visible and the
// pair hidden, and ShowCharacter swaps the two objects. Both stay bound, so the choice can be made
// again after an item use without building the tree anew.
Node Characters(ScenarioEventMypageController& c)
{
    // Passed with opposite signs, which puts the left figure at -170 and the right one at 170, 340
    // apart.
    constexpr float VersusApart = 170;
    const Node single = EventHomeFigure(c.characterViewController);
    const Node left = EventHomeFigure(c.versusLeftCharacterViewController, -VersusApart);
    const Node right = EventHomeFigure(c.versusRightCharacterViewController, VersusApart);
    return Stack(Stack(single).Into(c.singleCharacterObject),
                 Stack(left, right).Hidden().Into(c.versusCharacterObject));
}

// The value labels start empty and SetupUI writes them. The fever mark and the appeal line start
// hidden, because they show only while the event is active and the player's records call for them.
Node StatusPanel(ScenarioEventMypageController& c)
{
    // One style for the panel's values. The parameter is a reference so that Into binds the
    // controller's own member and not a copy.
    const auto value = [](Ref<CommonText>& text) {
        return Label({}, {.size = TypeSize::Caption, .bold = true, .singleLine = true}).Into(text);
    };
    const Node fever = Tag("SCENARIO_EVENT_MYPAGE_FEVER_MARK", Palette::Warning).Hidden().Into(c.feverMark);
    return Backed(Column({.spacing = Space::XS, .padding = {Space::M, Space::S}},
                         Row({.spacing = Space::S}, value(c.routeNameText).Grow(), value(c.storyProgressText), fever),
                         Row({.spacing = Space::S},
                             Label({}, {.size = TypeSize::Caption, .color = Palette::Muted}).Into(c.pointLabelText),
                             value(c.pointText), Spacer().Grow(),
                             Label("SCENARIO_EVENT_MYPAGE_RANK_LABEL",
                                   {.size = TypeSize::Caption, .color = Palette::Muted}),
                             value(c.rankText)),
                         MyPage::StaminaGauge::Make().Into(c.staminaGauge),
                         Caption({}, {.color = Palette::Rose}).Into(c.appealText).Hidden().Into(c.appealObject)),
                  PanelKind::Glass)
        .Name("EventStatus");
}

// The picture and the stamp lie under one tappable node, so hiding that node's object removes
// both. The small caption is bound twice, as a text and as an object, which lets the controller
// write the line and hide it separately.
Node NextBonusLine(ScenarioEventMypageController& c)
{
    const Node picture = Tappable(Stack(Thumbnail(88).Into(c.nextBonusImage), Picture("common_stamp_clear")
                                                                                  .Size(80, 40)
                                                                                  .Anchor(Corner::Bottom)
                                                                                  .Hidden()
                                                                                  .Into(c.nextBonusCompleteMark)))
                             .Name("NextBonus")
                             .Into(c.nextBonusImageButton);
    const Node texts = Column({.spacing = Space::XS}, Paragraph({}, {.size = 22}).Into(c.nextBonusText),
                              Caption({}, {.color = Palette::Rose, .singleLine = true})
                                  .Into(c.nextBonusTimeText)
                                  .Hidden()
                                  .Into(c.nextBonusTimeObject));
    return Backed(Row({.spacing = Space::S, .padding = Space::S}, picture, texts.Grow()), PanelKind::Glass)
        .Name("NextBonusLine");
}

// The minimum height keeps the balloon from shrinking around a short or still empty message. The
// whole balloon takes the tap, not just its text.
Node Speech(ScenarioEventMypageController& c)
{
    const Node text = Paragraph({}, {.size = 26, .align = TextAnchor::MiddleLeft}).MinHeight(72).Into(c.messageText);
    return Tappable(Panel(PanelKind::Balloon, text)).Name("Message").Into(c.messageButton);
}

// The band's text and its panel are bound separately: SetupUI writes the text for the kind of
// event whether or not the band is visible.
Node EventOver(ScenarioEventMypageController& c)
{
    return EventHomeEndBand(c.eventOverText).Hidden().Into(c.eventOverPanel);
}

/// Shown while the event runs, beside the other side buttons.
Node BonusListButton(ScenarioEventMypageController& c)
{
    // A rosette, since the gift beside it is the present box's.
    return EventHomeSideButton(c.bonusListButtons.emplace_back(), "icon_bonus",
                               "SCENARIO_EVENT_MYPAGE_BONUS_LIST_BUTTON", "BonusList")
        .Into(c.bonusListArea);
}

// Partner change and story share one place through storyButtonToggle, so the row has three places
// for four buttons. SetupUI takes the ranking button away for kinds of event without a ranking.
Node StoryButtons(ScenarioEventMypageController& c)
{
    const Node partnerChange = MenuButton("icon_partner", "SCENARIO_EVENT_MYPAGE_STORY_PARTNER_CHANGE_BUTTON")
                                   .Name("StoryPartnerChange")
                                   .Into(c.storyPartnerChangeButton);
    const Node story = MenuButton("icon_story", "SCENARIO_EVENT_MYPAGE_STORY_BUTTON").Name("Story").Into(c.storyButton);
    // The small corner picture has its own reference because SetupUI changes its sprite for a
    // rookie event without touching the button's icon or label.
    const Node minigame = MenuButton("icon_minigame", "SCENARIO_EVENT_MYPAGE_MINIGAME_BUTTON")
                              .Name("Minigame")
                              .Into(c.minigameButton)
                              .Add(AtlasPicture("event_story", "event_story_btn_function_1")
                                       .Size(40)
                                       .Anchor(Corner::TopRight, {-8, -8})
                                       .Overlay()
                                       .Into(c.minigameButtonImage));
    return Row({.spacing = Space::S, .align = Align::Stretch},
               Switch(c.storyButtonToggle, {partnerChange, story}).Grow(), minigame.Grow(),
               MenuButton("icon_ranking", "SCENARIO_EVENT_MYPAGE_RANKING_BUTTON")
                   .Name("Ranking")
                   .Into(c.rankingButton)
                   .Grow());
}

// SetupUI decides which of these stay. The fever schedule shows while the event is active, or in
// an archive event whenever its fever list has entries, and item use shows in a partner event
// only.
Node LeftButtons(ScenarioEventMypageController& c)
{
    return EventHomeSideColumn(
        {EventHomeSideButton(c.partnerChangeButton, "icon_partner", "SCENARIO_EVENT_MYPAGE_PARTNER_CHANGE_BUTTON"),
         EventHomeSideButton(c.storyProgressButton, "icon_story", "SCENARIO_EVENT_MYPAGE_STORY_PROGRESS_BUTTON"),
         EventHomeSideButton(c.feverScheduleButton, "icon_event", "SCENARIO_EVENT_MYPAGE_FEVER_SCHEDULE_BUTTON"),
         EventHomeSideButton(c.useItemButton, "icon_item", "SCENARIO_EVENT_MYPAGE_USE_ITEM_BUTTON")});
}

// The banner goes last in the column. SetEventMypageButton hides it first and shows it only when a
// banner for this place is found, so the buttons above it do not depend on it.
Node RightButtons(ScenarioEventMypageController& c)
{
    // Made at the size of the side buttons to fit their column. Button, image and animator are
    // bound one by one, since SetEventMypageButton handles them in separate steps.
    const Node banner = Banner::BannerButton("EventBanner", EventHomeSideButtonSize, c.eventBannerButton,
                                             c.eventBannerImage, c.eventBannerAnimator);
    return EventHomeSideColumn(
        {BonusListButton(c),
         EventHomeSideButton(c.prologueButton, "icon_movie", "SCENARIO_EVENT_MYPAGE_PROLOGUE_BUTTON"),
         EventHomeSideButton(c.exchangeShopButton, "icon_exchange", "SCENARIO_EVENT_MYPAGE_EXCHANGE_SHOP_BUTTON"),
         EventHomeSideButton(c.presentBoxButton, "icon_present", "SCENARIO_EVENT_MYPAGE_PRESENT_BOX_BUTTON"), banner});
}

// Both buttons carry the same glyph and the switch shows one at a time. Interface hands the switch
// and its two buttons on together with the lists of objects to hide.
Node UiSwitch(ScenarioEventMypageController& c)
{
    return Switch(c.uiSwitch, {IconButton("glyph_eye").Name("UiOn").Into(c.uiOnButton),
                               IconButton("glyph_eye").Name("UiOff").Into(c.uiOffButton)});
}

// Everything but the figures and the interface switch goes into hideableUiList. The switch has to
// stay out of it, or hiding the interface would also take away the button that brings it back.
Node EventLayout(ScenarioEventMypageController& c)
{
    // The side buttons are hidden for a player who never entered, whatever the interface switch does.
    const auto side = [&](const Node& buttons) {
        // Two nested objects, one for each reason to hide. The inner buttons follow the entry and
        // the outer column follows the interface switch; with a single object, turning the
        // interface back on would show the buttons to a player who never entered.
        return Column(buttons.Into(c.notEntryHideObjects)).Into(c.hideableUiList);
    };
    const Node middle =
        Column({.spacing = Space::S}, Speech(c),
               Row({.justify = Justify::Center}, Banner::BannerListController::Make().Into(c.bannerListController)));
    const Node page = EventHomePage(
        {.panels = Column({.spacing = Space::S}, StatusPanel(c), NextBonusLine(c), EventOver(c)).Into(c.hideableUiList),
         .uiSwitch = UiSwitch(c),
         .leftButtons = side(LeftButtons(c)),
         .rightButtons = side(RightButtons(c)),
         .middle = middle.Into(c.hideableUiList),
         .buttons = StoryButtons(c).Into(c.hideableUiList)});
    // The figures come first in the stack, behind the panels and buttons of the page.
    return Stack(Characters(c), page);
}

// Stands outside the switch between the entry page and the event page, so it is kept in both. It
// still joins the list that the interface switch hides.
Node Heading(ScenarioEventMypageController& c)
{
    return EventHeading(c.logoImage, c.periodText, c.periodObject).Into(c.hideableUiList);
}

}

Node ScenarioEventMypageLayout(ScenarioEventMypageController& c)
{
    // The entry page is the first child and the event page the second. Code that sets entryToggle
    // relies on this order.
    const Node layouts = Switch(c.entryToggle, {EntryLayout(c), EventLayout(c)});
    const Node content =
        ScreenArea({.padding = {0, Space::S}}).Add(Column({.spacing = Space::XS}, Heading(c), layouts.Grow()));
    // The dialogs are added after the content, so that they lie over it. The story player is
    // handed over as a template and not as a child, and voiceLines is attached to the layer
    // itself.
    return MainLayer()
        .Add(EventHomeBackgrounds(Backdrop::Festival, c.bgImage, c.bgBlur), content)
        .Add(CommonUI::ItemDetail::ItemDetailModalController::Make().Into(c.itemDetailModal),
             CommonUI::EventBonus::EventBonusPopupController::Make().Into(c.bonusPopup),
             CommonUI::ScenarioEventStoryProgressModalController::Make().Into(c.storyProgressModal),
             ScenarioEventFeverScheduleModalController::Make().Into(c.feverScheduleModal),
             ScenarioEventItemUseController::Make().Into(c.itemUseController),
             RookieEvent::RookieEventPromoteModalController::Make().Into(c.rookiePromoteModal),
             CommonUI::WebDialog::BasicWebViewModalController::Make().Into(c.webViewModal))
        .Template(c.commonStoryPlayer, Common::StoryPlayer::CommonStoryPlayerController::Make())
        .With(c.voiceLines);
}

}

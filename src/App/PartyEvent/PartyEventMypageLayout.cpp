/*
 * Builds the node tree of the party event's home scene and hands its parts to the controller's
 * refs as it goes. No click handler is bound here, so the buttons do nothing until the controller
 * wires them through those refs. Two lists gather nodes from several builders: offHideObjects
 * holds what the interface switch hides, and notEntryHideObjects what a player who has not joined
 * must not see. A node that depends on both conditions is wrapped, so that each condition has an
 * object of its own to switch.
 */
#include "App/Banner/BannerListController.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/EventTop/EventHomeLayout.h"
#include "App/CommonUI/EventTop/EventHomeVoiceLines.h"
#include "App/CommonUI/ItemDetail/ItemDetailModalController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/MyPage/StaminaGauge.h"
#include "App/PartyEvent/PartyEventFeverScheduleModalController.h"
#include "App/PartyEvent/PartyEventFirstPresentModalController.h"
#include "App/PartyEvent/PartyEventGuideModalController.h"
#include "App/PartyEvent/PartyEventItemUseController.h"
#include "App/PartyEvent/PartyEventMypageController.h"
#include "App/PartyEvent/PartyLevelGauge.h"
#include "App/ScenarioEvent/ScenarioEventPeriod.h"

namespace App::PartyEvent
{

using namespace Theme;
using CommonUI::EventTop::EventHomeBackgrounds;
using CommonUI::EventTop::EventHomeEndBand;
using CommonUI::EventTop::EventHomeFigure;
using CommonUI::EventTop::EventHomePage;
using CommonUI::EventTop::EventHomeSideButton;
using CommonUI::EventTop::EventHomeSideColumn;

namespace
{

Node EntryFace(PartyEventMypageController& c)
{
    // The growing spacer pushes the button to the bottom, and the fixed one below keeps it off the
    // edge.
    return Column({.spacing = Space::M, .padding = {Space::L, Space::XL}}, Spacer().Grow(),
                  Button("PARTY_EVENT_MYPAGE_ENTRY_BUTTON", ButtonKind::Special).Name("Entry").Into(c.entryButton),
                  Spacer(Space::XL));
}

constexpr float PartyStaminaGaugeWidth = 96;

Node StatusPanel(PartyEventMypageController& c)
{
    // Built without a text key: the words come later through the ref, unlike the labels below,
    // which are fixed by their key.
    const auto value = [](Ref<CommonText>& text) {
        return Label({}, {.size = TypeSize::Caption, .bold = true, .singleLine = true}).Into(text);
    };
    const auto label = [](std::string_view key) {
        return Label(key, {.size = TypeSize::Caption, .color = Palette::Muted, .singleLine = true});
    };
    // Starts hidden and shares the row of the points; fever is shown by activating this one mark.
    const Node fever = Tag("PARTY_EVENT_MYPAGE_FEVER_MARK", Palette::Warning).Hidden().Into(c.feverIcon);
    // Beside the level, so that the panels leave the partner's face in sight.
    const Node standing =
        Column({.spacing = Space::XS, .justify = Justify::Center},
               Row({.spacing = Space::S}, label("PARTY_EVENT_MYPAGE_POINT_LABEL"), value(c.partyPtValueText), fever),
               Row({.spacing = Space::S}, label("PARTY_EVENT_MYPAGE_RANK_LABEL"), value(c.rankText)),
               // A shorter gauge leaves room for the party stamina's whole name.
               MyPage::StaminaGauge::Make(PartyStaminaGaugeWidth).Into(c.staminaGauge).Into(c.notEntryHideObjects));
    // Only the level gauge grows. The points, rank and stamina beside it keep their own width, so
    // a wider screen lengthens the level bar alone.
    return Backed(
               Row({.spacing = Space::S, .padding = {Space::S, Space::S, Space::M, Space::S}, .align = Align::Center},
                   PartyLevelGauge::Make().Into(c.partyLevelGauge).Grow(), standing),
               PanelKind::Glass)
        .Name("PartyStatus");
}

Node NextBonusPanel(PartyEventMypageController& c)
{
    // Its name rides on the level's bonus, which keeps the panel one thumbnail high.
    const Node level = Tappable(Thumbnail(88).Into(c.partyLevelBonusImage))
                           .Name("LevelBonus")
                           .Into(c.partyLevelBonusButton)
                           .Add(Tag("PARTY_EVENT_MYPAGE_NEXT_LEVEL_BONUS", Palette::Sea)
                                    .Anchor(Corner::TopLeft, {-Space::S, 16})
                                    .Overlay());
    // The time line is handed over twice, as a text to write and as an object to show or hide. It
    // starts hidden, so writing the text alone does not bring it up.
    const Node texts = Column({.spacing = Space::XS}, Paragraph({}, {.size = 22}).Into(c.nextBonusText),
                              Caption({}, {.color = Palette::Rose, .singleLine = true})
                                  .Into(c.nextBonusTimeText)
                                  .Hidden()
                                  .Into(c.nextBonusTimeObject));
    const Node next = Tappable(Thumbnail(88).Into(c.bonusImage)).Name("NextBonus").Into(c.bonusButton);
    // The whole panel is bonusList, so hiding that one object takes both thumbnails and the texts
    // with it.
    return Backed(Row({.spacing = Space::S, .padding = Space::S}, level, next, texts.Grow()), PanelKind::Glass)
        .Name("NextBonusPanel")
        .Into(c.bonusList);
}

/// Once the party is over, its end takes the place of the next bonuses.
Node EventEnd(PartyEventMypageController& c)
{
    // Both share one place in the stack and only the end band starts hidden. Showing the band does
    // not hide the bonuses by itself: bonusList has to be switched off as well, or the band and
    // the bonuses are up together.
    const Node over = EventHomeEndBand(c.eventEndText).Hidden().Into(c.eventEndPanel);
    return Stack(NextBonusPanel(c), over);
}

Node Speech(PartyEventMypageController& c)
{
    // The minimum height keeps the balloon from collapsing while the line is short or still empty.
    const Node text = Paragraph({}, {.size = 26, .align = TextAnchor::MiddleLeft}).MinHeight(72).Into(c.messageText);
    return Tappable(Panel(PanelKind::Balloon, text)).Name("Message").Into(c.messageButton);
}

Node MainButtons(PartyEventMypageController& c)
{
    // Each button grows, so they share the width, and stretching gives them one height even when a
    // label needs more lines than its neighbours.
    return Row(
        {.spacing = Space::S, .align = Align::Stretch},
        MenuButton("icon_minigame", "PARTY_EVENT_MYPAGE_MINIGAME_BUTTON")
            .Name("Minigame")
            .Into(c.minigameButton)
            .Grow(),
        MenuButton("icon_ranking", "PARTY_EVENT_MYPAGE_RANKING_BUTTON").Name("Ranking").Into(c.rankingButton).Grow(),
        MenuButton("icon_bonus", "PARTY_EVENT_MYPAGE_BONUS_BUTTON").Name("Bonuses").Into(c.listBonusListButton).Grow());
}

Node LeftButtons(PartyEventMypageController& c)
{
    return EventHomeSideColumn(
        {EventHomeSideButton(c.feverScheduleButton, "icon_event", "PARTY_EVENT_MYPAGE_FEVER_SCHEDULE_BUTTON"),
         EventHomeSideButton(c.useItemButton, "icon_item", "PARTY_EVENT_MYPAGE_USE_ITEM_BUTTON")});
}

Node RightButtons(PartyEventMypageController& c)
{
    return EventHomeSideColumn(
        {EventHomeSideButton(c.playPrologueButton, "icon_movie", "PARTY_EVENT_MYPAGE_PROLOGUE_BUTTON"),
         EventHomeSideButton(c.exchangeShopButton, "icon_exchange", "PARTY_EVENT_MYPAGE_EXCHANGE_SHOP_BUTTON"),
         EventHomeSideButton(c.presentBoxButton, "icon_present", "PARTY_EVENT_MYPAGE_PRESENT_BOX_BUTTON")});
}

Node UiSwitch(PartyEventMypageController& c)
{
    // Both faces carry the same glyph but are separate buttons, so the controller can tell
    // switching on from switching off by which one was tapped.
    return Switch(c.uiSwitchToggle, {IconButton("glyph_eye").Name("UiOn").Into(c.uiOnButton),
                                     IconButton("glyph_eye").Name("UiOff").Into(c.uiOffButton)});
}

Node JoinedFace(PartyEventMypageController& c)
{
    // The side buttons are hidden for a player who never joined, whatever the interface switch does.
    const auto side = [&](const Node& buttons) {
        // Two nested objects keep the conditions apart. The switch acts on the outer column and
        // the entry state on the inner buttons, so turning the interface back on cannot reveal
        // buttons hidden for a player who has not joined.
        return Column(buttons.Into(c.notEntryHideObjects)).Into(c.offHideObjects);
    };
    const Node middle =
        Column({.spacing = Space::S}, Speech(c),
               Row({.justify = Justify::Center}, Banner::BannerListController::Make().Into(c.bannerListController)));
    // The switch is the one part of the page left out of offHideObjects: if it were hidden along
    // with the rest, nothing would remain to bring the interface back.
    const Node page =
        EventHomePage({.panels = Column({.spacing = Space::S}, StatusPanel(c), EventEnd(c)).Into(c.offHideObjects),
                       .uiSwitch = UiSwitch(c),
                       .leftButtons = side(LeftButtons(c)),
                       .rightButtons = side(RightButtons(c)),
                       .middle = middle.Into(c.offHideObjects),
                       .buttons = MainButtons(c).Into(c.offHideObjects)});
    // The figure is also outside offHideObjects, so with the interface off the partner stays in
    // view.
    return Stack(EventHomeFigure(c.characterViewController), page);
}

}

Node PartyEventMypageLayout(PartyEventMypageController& c)
{
    // Both faces are built at once whichever is shown, so the refs of the joined face are filled
    // even for a player who still has to enter.
    const Node faces = Switch(c.entryToggle, {EntryFace(c), JoinedFace(c)});
    // The heading stands above the entry switch and is thus common to both faces, yet it still
    // goes away with the interface.
    const Node heading =
        ScenarioEvent::EventHeading(c.logoImage, c.eventEndDateTimeText, c.periodObject).Into(c.offHideObjects);
    const Node content =
        ScreenArea({.padding = {0, Space::S}}).Add(Column({.spacing = Space::XS}, heading, faces.Grow()));
    // The modals are added to the layer beside the content and not inside it, so hiding the
    // interface or changing the entry face leaves an open popup alone.
    return MainLayer()
        .Add(EventHomeBackgrounds(Backdrop::Festival, c.bgImage, c.bgBlur), content)
        .Add(CommonUI::ItemDetail::ItemDetailModalController::Make().Into(c.itemDetailModalController),
             CommonUI::EventBonus::EventBonusPopupController::Make().Into(c.partyEventBonusPopupController),
             PartyEventFeverScheduleModalController::Make().Into(c.feverModal),
             PartyEventFirstPresentModalController::Make().Into(c.firstPresentModal),
             PartyEventGuideModalController::Make().Into(c.guideModalController),
             PartyEventItemUseController::Make().Into(c.partyEventItemUseController),
             CommonUI::WebDialog::BasicWebViewModalController::Make().Into(c.basicWebViewModal))
        .Template(c.commonStoryPlayer, Common::StoryPlayer::CommonStoryPlayerController::Make())
        .With(c.voiceLines);
}

}

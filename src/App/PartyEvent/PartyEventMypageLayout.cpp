#include "App/Banner/BannerListController.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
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
using CommonUI::EventTop::EventHomeSideButton;

namespace
{

Node EntryFace(PartyEventMypageController& c)
{
    return Column({.spacing = Space::M, .padding = {Space::L, Space::XL}}, Spacer().Grow(),
                  Button("PARTY_EVENT_MYPAGE_ENTRY_BUTTON", ButtonKind::Special).Name("Entry").Into(c.entryButton),
                  Spacer(Space::XL));
}

Node StatusPanel(PartyEventMypageController& c)
{
    const auto value = [](Ref<CommonText>& text) {
        return Label({}, {.size = TypeSize::Caption, .bold = true, .singleLine = true}).Into(text);
    };
    const auto label = [](std::string_view key) {
        return Label(key, {.size = TypeSize::Caption, .color = Palette::Muted, .singleLine = true});
    };
    const Node fever = Tag("PARTY_EVENT_MYPAGE_FEVER_MARK", Palette::Warning).Hidden().Into(c.feverIcon);
    return Backed(Column({.spacing = Space::XS, .padding = {Space::M, Space::S}},
                         PartyLevelGauge::Make().Into(c.partyLevelGauge),
                         Row({.spacing = Space::S}, label("PARTY_EVENT_MYPAGE_POINT_LABEL"), value(c.partyPtValueText),
                             fever, Spacer().Grow(), label("PARTY_EVENT_MYPAGE_RANK_LABEL"), value(c.rankText)),
                         MyPage::StaminaGauge::Make().Into(c.staminaGauge).Into(c.notEntryHideObjects)),
                  PanelKind::Glass)
        .Name("PartyStatus");
}

Node NextBonusPanel(PartyEventMypageController& c)
{
    const Node level =
        Column({.spacing = Space::XS, .align = Align::Center},
               Caption("PARTY_EVENT_MYPAGE_NEXT_LEVEL_BONUS", {.singleLine = true}),
               Tappable(Thumbnail(88).Into(c.partyLevelBonusImage)).Name("LevelBonus").Into(c.partyLevelBonusButton));
    const Node texts = Column({.spacing = Space::XS}, Paragraph({}, {.size = 22}).Into(c.nextBonusText),
                              Caption({}, {.color = Palette::Rose, .singleLine = true})
                                  .Into(c.nextBonusTimeText)
                                  .Hidden()
                                  .Into(c.nextBonusTimeObject));
    const Node next = Tappable(Thumbnail(88).Into(c.bonusImage)).Name("NextBonus").Into(c.bonusButton);
    return Backed(Row({.spacing = Space::S, .padding = Space::S}, level, next, texts.Grow()), PanelKind::Glass)
        .Name("NextBonusPanel")
        .Into(c.bonusList);
}

/// Once the party is over, its end takes the place of the next bonuses.
Node EventEnd(PartyEventMypageController& c)
{
    const Node over = EventHomeEndBand(c.eventEndText).Hidden().Into(c.eventEndPanel);
    return Stack(NextBonusPanel(c), over);
}

Node Speech(PartyEventMypageController& c)
{
    const Node text = Paragraph({}, {.size = 26, .align = TextAnchor::MiddleLeft}).MinHeight(72).Into(c.messageText);
    return Tappable(Panel(PanelKind::Balloon, text)).Name("Message").Into(c.messageButton);
}

Node MainButtons(PartyEventMypageController& c)
{
    return Row(
        {.spacing = Space::S, .align = Align::Stretch},
        MenuButton("icon_minigame", "PARTY_EVENT_MYPAGE_MINIGAME_BUTTON")
            .Name("Minigame")
            .Into(c.minigameButton)
            .Grow(),
        MenuButton("icon_ranking", "PARTY_EVENT_MYPAGE_RANKING_BUTTON").Name("Ranking").Into(c.rankingButton).Grow(),
        MenuButton("icon_present", "PARTY_EVENT_MYPAGE_BONUS_BUTTON")
            .Name("Bonuses")
            .Into(c.listBonusListButton)
            .Grow());
}

Node SideButtons(PartyEventMypageController& c)
{
    return Row({.spacing = Space::XS},
               EventHomeSideButton(c.feverScheduleButton, "icon_event", "PARTY_EVENT_MYPAGE_FEVER_SCHEDULE_BUTTON"),
               EventHomeSideButton(c.useItemButton, "icon_item", "PARTY_EVENT_MYPAGE_USE_ITEM_BUTTON"),
               EventHomeSideButton(c.playPrologueButton, "icon_movie", "PARTY_EVENT_MYPAGE_PROLOGUE_BUTTON"),
               EventHomeSideButton(c.exchangeShopButton, "icon_exchange", "PARTY_EVENT_MYPAGE_EXCHANGE_SHOP_BUTTON"),
               EventHomeSideButton(c.presentBoxButton, "icon_present", "PARTY_EVENT_MYPAGE_PRESENT_BOX_BUTTON"));
}

Node UiSwitch(PartyEventMypageController& c)
{
    return Switch(c.uiSwitchToggle, {IconButton("glyph_eye").Name("UiOn").Into(c.uiOnButton),
                                     IconButton("glyph_eye").Name("UiOff").Into(c.uiOffButton)});
}

Node JoinedFace(PartyEventMypageController& c)
{
    const Node character = CharacterView().Size(0).Anchor(Corner::Top, {0, -520}).Into(c.characterViewController);
    const Node top = Column({.spacing = Space::S}, StatusPanel(c), EventEnd(c)).Into(c.offHideObjects);
    // Hidden for a player who never joined, whatever the interface switch does.
    const Node side = Column(SideButtons(c).Into(c.notEntryHideObjects)).Into(c.offHideObjects);
    const Node bottom =
        Column({.spacing = Space::S}, Speech(c),
               Row({.justify = Justify::Center}, Banner::BannerListController::Make().Into(c.bannerListController)),
               MainButtons(c))
            .Into(c.offHideObjects);
    const Node body = Column({.spacing = Space::S, .padding = {Space::M, Space::S}}, top,
                             Row({.spacing = Space::XS}, UiSwitch(c), Spacer().Grow(), side), Spacer().Grow(), bottom);
    return Stack(character, body);
}

}

Node PartyEventMypageLayout(PartyEventMypageController& c)
{
    const Node faces = Switch(c.entryToggle, {EntryFace(c), JoinedFace(c)});
    const Node heading =
        ScenarioEvent::EventHeading(c.logoImage, c.eventEndDateTimeText, c.periodObject).Into(c.offHideObjects);
    const Node content =
        ScreenArea({.padding = {0, Space::S}}).Add(Column({.spacing = Space::XS}, heading, faces.Grow()));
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

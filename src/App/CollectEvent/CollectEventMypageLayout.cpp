/*
 * Builds the node tree of the event's home page and binds its widgets to the controller's fields
 * through Into. Small functions each return one part, and CollectEventMypageLayout puts the parts
 * together with the backgrounds and the modals. Labels made with an empty text are placeholders
 * that the controller fills later. Two orders carry meaning: the pages under entryToggle and the
 * looks under switchToggleUseItem, both chosen by index. Blocks bound to interfaceObjects form the
 * group that the controller hands over when it switches the interface.
 */
#include "App/Banner/BannerListController.h"
#include "App/CollectEvent/CollectEventCollectItemTransitionPopupController.h"
#include "App/CollectEvent/CollectEventMypageController.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/CommonUI/CollectEvent/CollectEventFeverScheduleModalController.h"
#include "App/CommonUI/CollectEvent/CollectEventFirstPresentModalController.h"
#include "App/CommonUI/CollectEvent/CollectEventGuideModalController.h"
#include "App/CommonUI/CollectEvent/CollectEventSelectCharaUseItemModalController.h"
#include "App/CommonUI/CollectEvent/CollectEventUseItemModalController.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/EventTop/EventHomeLayout.h"
#include "App/CommonUI/EventTop/EventHomeVoiceLines.h"
#include "App/CommonUI/ItemDetail/ItemDetailModalController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/ScenarioEvent/ScenarioEventPeriod.h"

namespace App::CollectEvent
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

// Shared by the fever mark, the partner icon and the plate of the use-item button.
constexpr char Atlas[] = "collect";

// The page for a user who still has to enter. The growing spacer takes the free height and pushes
// the button down, and the fixed one keeps it off the lower edge.
Node EntryLayout(CollectEventMypageController& c)
{
    return Column({.spacing = Space::M, .padding = {Space::L, Space::XL}}, Spacer().Grow(),
                  Button("COLLECT_EVENT_MYPAGE_ENTRY_BUTTON", ButtonKind::Special).Name("Entry").Into(c.entryButton),
                  Spacer(Space::XL));
}

// Two lines on one panel: route and stage above, counts and rank below. The route label grows and
// so pushes the stage tag to the right; when the label is inactive, the row's end alignment does
// the same. Binding the row as a whole to routeRow lets SetupUI remove the upper line when both of
// its parts are inactive.
Node StatusPanel(CollectEventMypageController& c)
{
    const TextOptions value{.size = TypeSize::Caption, .bold = true, .singleLine = true};
    const TextOptions muted{.size = TypeSize::Caption, .color = Palette::Muted, .singleLine = true};
    // Starts hidden, so no fever mark shows before SetupUI has looked at the event and the status.
    const Node fever = AtlasPicture(Atlas, "collect_icon_fever2_story").Size(60, 32).Hidden().Into(c.feverIcon);
    // One node is bound twice: stageText for writing the text and stageObject for switching the
    // tag on and off.
    const Node stage = Tag({}, Palette::Sea).Into(c.stageText).Hidden().Into(c.stageObject);
    // The stage keeps to the right, also when the event has no route to name.
    const Node route =
        Row({.spacing = Space::S, .justify = Justify::End}, Label({}, value).Into(c.routeNameText).Grow(), stage)
            .Into(c.routeRow);
    // The story's fever mark stays with the counts, which every kind shows.
    return Backed(Column({.spacing = Space::XS, .padding = {Space::M, Space::S}}, route,
                         Row({.spacing = Space::S}, Label({}, muted).Into(c.totalCountLabelText),
                             Label({}, value).Into(c.totalCountText), fever, Spacer().Grow(),
                             Label("COLLECT_EVENT_MYPAGE_RANK_LABEL", muted), Label({}, value).Into(c.rankText))),
                  PanelKind::Glass)
        .Name("EventStatus");
}

// The references are the controller's own fields, which are bound here. The tap handler comes
// later, from the bonus routines, once the picture has been loaded.
Node BonusPicture(Ref<RawImage>& image, Ref<CommonButton>& button, std::string name)
{
    return Tappable(Thumbnail(88).Into(image)).Name(std::move(name)).Into(button);
}

// Two halves of equal standing: the next collection bonus on the left, and on the right the slot
// that the early and the ranking bonus share.
Node BonusLines(CollectEventMypageController& c)
{
    const Node next =
        Row({.spacing = Space::S}, BonusPicture(c.nextBonusImage, c.nextBonusButton, "NextCollectionBonus"),
            Paragraph({}, {.size = 22}).Into(c.nextBonusText).Grow());
    // Bound both as text and as object: the countdown writes to timeText, while timeObject is
    // switched off when the ranking bonus takes the slot, which leaves only the title beside the
    // picture.
    const Node time = Caption({}, {.color = Palette::Rose, .align = TextAnchor::MiddleLeft, .singleLine = true})
                          .Into(c.timeText)
                          .Into(c.timeObject);
    const Node early =
        Row({.spacing = Space::S},
            BonusPicture(c.earlyOrRankingBonusImage, c.earlyOrRankingBonusButton, "EarlyOrRankingBonus"),
            Column({.spacing = Space::XS}, Label({}, {.size = 22, .bold = true}).Into(c.bonusTitleText), time).Grow())
            .Into(c.earlyRankingBonusObject);
    // Side by side, so that the panels leave the partner's face in sight.
    return Backed(Row({.spacing = Space::S, .padding = Space::S}, next.Grow(), early.Grow()), PanelKind::Glass)
        .Name("BonusLines");
}

// The whole balloon is the button, so a tap anywhere on it asks for the next line. The minimum
// height keeps the balloon from shrinking when a short line follows a long one.
Node Speech(CollectEventMypageController& c)
{
    const Node text = Paragraph({}, {.size = 26, .align = TextAnchor::MiddleLeft}).MinHeight(72).Into(c.messageText);
    return Tappable(Panel(PanelKind::Balloon, text)).Name("Message").Into(c.messageButton);
}

// Hidden from the start, so the band is seen only after eventEndPanel has been switched on.
Node EventEnd(CollectEventMypageController& c)
{
    return EventHomeEndBand("COLLECT_EVENT_MYPAGE_EVENT_END_MESSAGE").Hidden().Into(c.eventEndPanel);
}

/// The use-item button's texts and icon, for one kind.
Node UseItemFace(UseItemButtonTexts& texts, std::string_view upperKey, std::string_view lowerKey)
{
    const TextOptions small{
        .size = TypeSize::Tiny, .align = TextAnchor::MiddleCenter, .bold = true, .singleLine = true, .preset = "Light"};
    // The upper and lower texts are fixed by their keys, while the middle one starts empty because
    // SetupUI formats the item count and the unit into it. The negative spacing pulls the three
    // lines together so that they fit the button's height.
    return Row({.spacing = Space::XS, .padding = {Space::S, Space::XS}, .justify = Justify::Center},
               RawPicture().Size(56).Into(texts.icon),
               Column({.spacing = -4, .justify = Justify::Center}, Label(upperKey, small).Into(texts.upper),
                      Label({}, {.size = TypeSize::Caption,
                                 .align = TextAnchor::MiddleCenter,
                                 .bold = true,
                                 .singleLine = true,
                                 .preset = "Light"})
                          .Into(texts.middle),
                      Label(lowerKey, small).Into(texts.lower)));
}

// Lays one face per kind over a common plate. The plate's image tells the state of the button, and
// the switch tells the kind of event.
Node UseItemButton(CollectEventMypageController& c)
{
    using enum PlayEventType;
    auto& texts = c.useItemTexts;
    // SetupUI passes the PlayEventType value as the index, so a look's place in this list has to
    // equal its enumerator. The empty Stacks hold places 0 and 3, which have no face. Dropping the
    // second one would move Vote from 4 to 3 and Contribute from 5 to 4, and each would then show
    // the wrong face or none.
    std::vector<Node> looks{Stack(),
                            UseItemFace(texts[static_cast<int>(Normal)], "COLLECT_EVENT_MYPAGE_USE_BUTTON_UPPER",
                                        "COLLECT_EVENT_MYPAGE_USE_BUTTON_LOWER"),
                            UseItemFace(texts[static_cast<int>(Touch)], "COLLECT_EVENT_MYPAGE_TOUCH_BUTTON_UPPER",
                                        "COLLECT_EVENT_MYPAGE_TOUCH_BUTTON_LOWER"),
                            Stack(),
                            UseItemFace(texts[static_cast<int>(Vote)], "COLLECT_EVENT_MYPAGE_VOTE_BUTTON_UPPER",
                                        "COLLECT_EVENT_MYPAGE_VOTE_BUTTON_LOWER"),
                            UseItemFace(texts[static_cast<int>(Contribute)], "COLLECT_EVENT_MYPAGE_USE_BUTTON_UPPER",
                                        "COLLECT_EVENT_MYPAGE_CONTRIBUTE_BUTTON_LOWER")};
    // Begins with the disabled image, so the button does not look ready before SetupUI has checked
    // the window and the entry.
    const Node plate =
        AtlasPicture(Atlas, CollectEventMypageController::UseItemImageDisable).Into(c.useItemButtonImage);
    return CellButton(Stack(plate, Switch(c.switchToggleUseItem, looks)))
        .Height(120)
        .Name("UseItem")
        .Into(c.useItemButton);
}

// The button for getting items has a fixed width and the one for using them takes what the row has
// left. Both are 120 high, so a change to one height needs the same change in the other.
Node ActionButtons(CollectEventMypageController& c)
{
    const Node getItem =
        CellButton(Backed(Column({.padding = {Space::S, Space::XS}, .justify = Justify::Center}, Icon("icon_item", 44),
                                 Label({}, {.size = TypeSize::Tiny,
                                            .align = TextAnchor::MiddleCenter,
                                            .bold = true,
                                            .singleLine = true})
                                     .Into(c.getItemButtonText)),
                          PanelKind::Plain))
            .Size(150, 120)
            .Name("GetItem")
            .Into(c.getItemButton);
    return Row({.spacing = Space::S, .align = Align::Center}, getItem, UseItemButton(c).Grow(),
               MenuButton("icon_ranking", "COLLECT_EVENT_MYPAGE_RANKING_BUTTON").Name("Ranking").Into(c.rankingButton));
}

Node LeftButtons(CollectEventMypageController& c)
{
    // Put together by hand, unlike its neighbours, so that the picture itself is bound to
    // changePartnerIcon and SetupUI can swap the sprite by kind. Using EventHomeSideButtonSize
    // keeps it in line with the other buttons of the column.
    const Node partner =
        Badged(
            CellButton(Column(
                {.spacing = -6, .padding = {2, 4, 2, 6}, .justify = Justify::Center},
                AtlasPicture(Atlas, "collect_icon_choicecharacter").Size(48).Into(c.changePartnerIcon),
                Label("COLLECT_EVENT_MYPAGE_CHANGE_PARTNER_BUTTON",
                      {.size = TypeSize::Tiny, .align = TextAnchor::MiddleCenter, .bold = true, .singleLine = true}))))
            .Size(EventHomeSideButtonSize)
            .Name("ChangePartner")
            .Into(c.changePartnerButton);
    return EventHomeSideColumn(
        {partner,
         EventHomeSideButton(c.scheduleButton, "icon_event", "COLLECT_EVENT_MYPAGE_SCHEDULE_BUTTON", "Schedule"),
         EventHomeSideButton(c.lpButton, "icon_news", "COLLECT_EVENT_MYPAGE_LP_BUTTON", "VoteLp")});
}

Node RightButtons(CollectEventMypageController& c)
{
    // The bonus list button goes into a list of buttons, and emplace_back makes the entry that is
    // bound here. Building the layout again for the same controller would therefore add a further
    // entry instead of replacing this one.
    return EventHomeSideColumn(
        {EventHomeSideButton(c.listBonusListButton.emplace_back(), "icon_bonus",
                             "COLLECT_EVENT_MYPAGE_BONUS_LIST_BUTTON", "BonusList"),
         EventHomeSideButton(c.prologueButton, "icon_movie", "COLLECT_EVENT_MYPAGE_PROLOGUE_BUTTON", "Prologue"),
         EventHomeSideButton(c.exchangeShopButton, "icon_exchange", "COLLECT_EVENT_MYPAGE_EXCHANGE_SHOP_BUTTON",
                             "ExchangeShop"),
         EventHomeSideButton(c.presentBoxButton, "icon_present", "COLLECT_EVENT_MYPAGE_PRESENT_BOX_BUTTON",
                             "PresentBox")});
}

// Both states show the same glyph, but they are separate buttons with separate bindings, so the
// controller can tell them apart. The on button has index 0 and the off button index 1.
Node UiSwitch(CollectEventMypageController& c)
{
    return Switch(c.uiSwitchToggle, {IconButton("glyph_eye").Name("UiOn").Into(c.uiOnButton),
                                     IconButton("glyph_eye").Name("UiOff").Into(c.uiOffButton)});
}

// The page for a user who has entered: the character's figure with the panels and buttons laid
// over it.
Node MainLayout(CollectEventMypageController& c)
{
    const Node middle =
        Column({.spacing = Space::S}, Speech(c),
               Row({.justify = Justify::Center}, Banner::BannerListController::Make().Into(c.bannerListController)));
    // Five blocks are added to interfaceObjects, the list that SetVisible passes on through
    // Interface. The switch for the interface is left out on purpose of its role: were it put away
    // with the rest, nothing would be left to tap to bring the others back.
    const Node page = EventHomePage(
        {.panels = Column({.spacing = Space::S}, StatusPanel(c), BonusLines(c), EventEnd(c)).Into(c.interfaceObjects),
         .uiSwitch = UiSwitch(c),
         .leftButtons = LeftButtons(c).Into(c.interfaceObjects),
         .rightButtons = RightButtons(c).Into(c.interfaceObjects),
         .middle = middle.Into(c.interfaceObjects),
         .buttons = ActionButtons(c).Into(c.interfaceObjects)});
    // The figure comes first in the stack, so the page lies over it and its buttons stay in front.
    return Stack(EventHomeFigure(c.characterViewController), page);
}

// Stands outside the two pages, so logo and period show both before and after entry. It still
// belongs to interfaceObjects and so goes with the other blocks.
Node Heading(CollectEventMypageController& c)
{
    return ScenarioEvent::EventHeading(c.logoImage, c.eventEndDateText, c.periodObject).Into(c.interfaceObjects);
}

}

// Expects a controller whose fields are ready to be bound; the display code uses many of these
// widgets without a null check, so a binding removed here has to be removed there as well.
Node CollectEventMypageLayout(CollectEventMypageController& c)
{
    // Index 0 is the entry page and index 1 the main page, so entryToggle has to be set with these
    // numbers in mind.
    const Node pages = Switch(c.entryToggle, {EntryLayout(c), MainLayout(c)});
    // The heading keeps its own height and the pages take the rest of the screen area.
    const Node content =
        ScreenArea({.padding = {0, Space::S}}).Add(Column({.spacing = Space::XS}, Heading(c), pages.Grow()));
    // The modals are added after the content, so that they open above it. The voiceLines component
    // is attached at the end without a place in the layout, and SetupVoice and ChangeNextVoice
    // rely on it being there.
    return MainLayer()
        .Add(EventHomeBackgrounds(Backdrop::Harbour, c.bgImage, c.bgBlur), content)
        .Add(CommonUI::ItemDetail::ItemDetailModalController::Make().Into(c.itemDetailModal),
             CommonUI::EventBonus::EventBonusPopupController::Make().Into(c.bonusPopup),
             CommonUI::CollectEvent::CollectEventFeverScheduleModalController::Make().Into(c.feverScheduleModal),
             CommonUI::CollectEvent::CollectEventFirstPresentModalController::Make().Into(c.firstPresentModal),
             CommonUI::CollectEvent::CollectEventGuideModalController::Make().Into(c.guideModal),
             CommonUI::CollectEvent::CollectEventUseItemModalController::Make().Into(c.useItemModal),
             CommonUI::CollectEvent::CollectEventSelectCharaUseItemModalController::Make().Into(
                 c.selectCharaUseItemModal),
             CollectEventCollectItemTransitionPopupController::Make().Into(c.collectItemTransitionPopup),
             CommonUI::WebDialog::BasicWebViewModalController::Make().Into(c.webViewModal))
        .Template(c.commonStoryPlayer, Common::StoryPlayer::CommonStoryPlayerController::Make())
        .With(c.voiceLines);
}

}

/*
 * Builds the node tree of the partner screen and connects its widgets to the controllers through
 * Into, Template and Bind. ScenarioEventChangePartnerLayout is the root: it places the carousel of
 * pages and the partner grid in the same space, with the heading above and the dialogs added last.
 * The smaller functions build one page, one bonus icon, one grid item and the content of the
 * confirm dialog. Much starts hidden here and is switched on by the controllers once they have
 * their data, so a widget's first state is set in this place.
 */
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/EventCarousel/EventCarouselController.h"
#include "App/CommonUI/EventStoryProgress/ScenarioEventStoryProgress.h"
#include "App/CommonUI/ItemDetail/ItemDetailModalController.h"
#include "App/CommonUI/StoryWidgets/EndingLooks.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/ScenarioEvent/ScenarioEventChangePartnerConfirmModalController.h"
#include "App/ScenarioEvent/ScenarioEventChangePartnerController.h"
#include "App/ScenarioEvent/ScenarioEventGuideModalController.h"
#include "App/ScenarioEvent/ScenarioEventPeriod.h"
#include "Vestra/CommonUI/Effects/GaussianBlur.h"

namespace App::ScenarioEvent
{

using namespace Theme;

namespace
{

// Builds one icon with its caption. The clear stamp and the story mark start hidden, and SetupIcon
// decides on both when the data is there.
Node BonusIconLayout(ScenarioEventChangePartnerBonusIcon& c)
{
    // The order is a contract: SetupIcon uses the number of the icon type as the index into this
    // switch. Index 0 is Sweet, 1 Special, 2 Secret and 3 the versus look, so a look put in the
    // middle would shift those behind it.
    std::vector<Node> looks;
    for (const CommonUI::Ending ending : {CommonUI::Ending::Sweet, CommonUI::Ending::Special, CommonUI::Ending::Secret})
        looks.push_back(AtlasPicture("event_story", CommonUI::LookOf(ending).badge).Size(120));
    looks.push_back(AtlasPicture("event_story", "event_story_ending_vs").Size(120));
    const Node icon =
        Tappable(Stack(Switch(c.bgToggle, looks), Thumbnail(84).Into(c.itemIcon),
                       AtlasPicture("cards", "card_mark_story")
                           .Size(36)
                           .Anchor(Corner::TopRight, {4, 4})
                           .Hidden()
                           .Into(c.storyIconObject),
                       Picture("common_stamp_clear").Size(80, 40).Anchor(Corner::Bottom).Hidden().Into(c.clearObject)))
            .Size(120)
            .Name("EndBonus")
            .Into(c.buttonItem);
    return Column({.spacing = Space::XS}, icon, Caption({}, {.singleLine = true}).Width(150).Into(c.endNameText));
}

Node PageLayout(ScenarioEventCharaDetailGridViewCell& c)
{
    // Two pictures on top of each other, the plain one below and the blurred one above it.
    // LoadBackground gives both the same texture for a story background and turns the blurred one
    // off for the other kinds.
    const Node background =
        Stack(RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); }).Into(c.bgImage),
              RawPicture()
                  .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); })
                  .With<Vestra::CommonUI::GaussianBlur>(
                      [](Vestra::CommonUI::GaussianBlur& blur) { blur.isAutomatically = false; })
                  .Into(c.bgBlur));
    // The single figure and the versus pair take the same place, and ShowCharacters shows one of
    // them and hides the other. The single one is visible at first.
    const Node single = Stack(CharacterView().Size(0).Anchor(Corner::Top, {0, -480}).Into(c.characterViewController))
                            .Into(c.normalEventObject);
    // The two figures stand 160 to the left and 160 to the right of the middle, so 320 apart, at
    // the same height as the single figure.
    const Node pair =
        Stack(CharacterView().Size(0).Anchor(Corner::Top, {-160, -480}).Into(c.versusLeftCharacterViewController),
              CharacterView().Size(0).Anchor(Corner::Top, {160, -480}).Into(c.versusRightCharacterViewController))
            .Hidden()
            .Into(c.versusEventObject);
    const Node icons = Row({.spacing = Space::M, .justify = Justify::Center});
    // The icons enter the list from left to right, and SetupCell pairs them by index with the
    // routes A, B and C. With fewer than three here the later routes would get no icon.
    for (int index = 0; index < 3; ++index)
        icons.Add(Build(BonusIconLayout).Into(c.listScenarioEventChangePartnerBonusIcon));
    // The glass panel is a layer of its own behind the icons, so that SetupCell can remove it for
    // a partner event and leave the icons standing.
    const Node bonuses = Stack(Panel(PanelKind::Glass).Into(c.clearBonusBg), Column({.padding = Space::S}, icons));
    const Node info = Backed(Column({.spacing = Space::XS, .padding = Space::M},
                                    Row({.spacing = Space::S}, Heading().Grow().Into(c.routeNameText),
                                        Tag("SCENARIO_EVENT_CHANGE_PARTNER_SELECTED").Hidden().Into(c.selectIcon)),
                                    Paragraph({}, {.size = 24}).Into(c.characterInfo),
                                    Row({.justify = Justify::End},
                                        SmallButton("SCENARIO_EVENT_CHANGE_PARTNER_OUTLINE_BUTTON", ButtonKind::Sub)
                                            .Name("Outline")
                                            .Into(c.peepingButton))),
                             PanelKind::Glass);
    // Later children lie on top, hence background, figures and then texts. The growing spacer
    // takes the free height and so pushes the bonuses and the info panel to the bottom edge. The
    // story player is only a template here; ReadOutlineStory makes a player from it when the
    // outline is read.
    return Stack(background, single, pair,
                 Column({.spacing = Space::S, .padding = {Space::M, Space::S}}, Spacer().Grow(), bonuses, info))
        .Clip()
        .Template(c.commonStoryPlayer, Common::StoryPlayer::CommonStoryPlayerController::Make());
}

// Used for the large item and for the width of its grid, so that the two cannot drift apart.
// LargeCellSize in the controller has the same numbers.
constexpr Vec2 LargeItemSize{249, 441};

// Serves both templates, which differ in size alone. The selected tag and the clear stamp sit in
// opposite top corners, so a partner can show both at once.
Node ListItemLayout(ScenarioEventChangePartnerCharaListItem& c, float width, float height)
{
    const Node face = Stack(
        RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); }).Into(c.Thumbnail),
        Tag("SCENARIO_EVENT_CHANGE_PARTNER_SELECTED").Anchor(Corner::TopLeft).Hidden().Into(c.SelectIcon),
        Picture("common_stamp_clear").Size(80, 40).Anchor(Corner::TopRight).Hidden().Into(c.ClearIcon),
        // The figure alone would not say what it counts.
        Backed(Row({.spacing = Space::XS, .padding = {Space::S, Space::XS}, .justify = Justify::Center},
                   Label("MINIGAME_POINT_SCENARIO_PARTNER", {.size = TypeSize::Caption, .color = Palette::Muted}),
                   Label({}, {.size = TypeSize::Caption, .bold = true}).Into(c.PointText)),
               PanelKind::Glass)
            .Anchor(Corner::Bottom));
    return Tappable(face).Size(width, height).Name("Partner").Into(c.Button);
}

// Contain keeps the whole picture visible inside the 160 square, where the Cover used for pages
// and grid items may crop it.
Node Portrait()
{
    return RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); }).Size(160);
}

// Both portraits have a common parent, so they can be shown or hidden together without touching
// the texts below them.
Node ConfirmContentLayout(ScenarioEventChangePartnerConfirmModalContent& c)
{
    return DialogContent(
        Row({.spacing = Space::M, .justify = Justify::Center}, Portrait().Into(c.charaThumbnailImageA),
            Portrait().Into(c.charaThumbnailImageB))
            .Into(c.charaThumbnailImageParent),
        Body({}, {.align = TextAnchor::MiddleCenter}).Into(c.titleText), Heading().Into(c.charaRouteText),
        Caption({}, {.color = Palette::Warning, .align = TextAnchor::MiddleCenter}).Into(c.cautionText));
}

}

// The dialog holds its content as a template, so modalContent is something to make copies of and
// not the content on view.
Node ScenarioEventChangePartnerConfirmModalController::Make()
{
    return Build<ScenarioEventChangePartnerConfirmModalController>(
        [](ScenarioEventChangePartnerConfirmModalController& c) {
            return Node().Template(c.modalContent, Build(ConfirmContentLayout));
        });
}

Node ScenarioEventChangePartnerLayout(ScenarioEventChangePartnerController& c)
{
    // The pages are copies of the PageLayout template, placed under view.content. Clip keeps the
    // neighbouring pages from showing outside the carousel.
    const Node carousel = Build<CommonUI::EventCarouselController>([](CommonUI::EventCarouselController& view) {
        view.filling = CommonUI::EventCarouselController::Filling::OneAfterAnother;
        return Stack(Stack().Into(view.content)).Clip().Template(view.pageTemplate, Build(PageLayout));
    });
    // The two choose buttons carry the same label and stand side by side in the row. The versus
    // one starts hidden, so that only one of them is seen.
    const Node buttons = Row(
        {.spacing = Space::M, .justify = Justify::Center},
        Button("SCENARIO_EVENT_CHANGE_PARTNER_PROGRESS_BUTTON", ButtonKind::Sub)
            .Name("Progress")
            .Into(c.progressCheckButton),
        Button("SCENARIO_EVENT_CHANGE_PARTNER_SELECT_BUTTON", ButtonKind::Positive).Name("Select").Into(c.selectButton),
        Button("SCENARIO_EVENT_CHANGE_PARTNER_SELECT_BUTTON", ButtonKind::Positive)
            .Name("VsSelect")
            .Hidden()
            .Into(c.vsSelectButton));
    // The carousel goes into charaViewController before the arrows are built, because their clicks
    // are bound through that field.
    const Node view = carousel.Into(c.charaViewController);
    const Node arrows =
        Stack(ArrowButton(Edge::Left)
                  .Anchor(Corner::Left)
                  .OnClick(Bind(c.charaViewController, &CommonUI::EventCarouselController::OnLeftArrow))
                  .Name("PreviousPartner")
                  .Into(c.arrows),
              ArrowButton(Edge::Right)
                  .Anchor(Corner::Right)
                  .OnClick(Bind(c.charaViewController, &CommonUI::EventCarouselController::OnRightArrow))
                  .Name("NextPartner")
                  .Into(c.arrows));
    const Node detail = Column({.spacing = Space::S}, Stack(view, arrows).Grow(), buttons).Into(c.charaDetailArea);
    // Both grids and both item templates live in this hidden column. The width of the large grid
    // is 2 * 249 plus one gap, 498 + Space::L, which is what two cells in a row need.
    const Node grid = Column({.spacing = Space::S, .justify = Justify::Center},
                             // Four normal cells a row at the top, or two large ones a row in the middle.
                             Grid({.columns = 4, .spacing = Space::S}).Into(c.selectItemParent),
                             // As wide as its two columns, so that they stand together in the middle.
                             Grid({.columns = 2, .spacing = Space::L})
                                 .Width(2 * LargeItemSize.x + Space::L)
                                 .Into(c.selectLargeItemParent)
                                 .Template(c.selectItemBase, Build<ScenarioEventChangePartnerCharaListItem>(
                                                                 [](ScenarioEventChangePartnerCharaListItem& item) {
                                                                     return ListItemLayout(item, 176, 312);
                                                                 }))
                                 .Template(c.selectLargeItemBase,
                                           Build<ScenarioEventChangePartnerCharaListItem>(
                                               [](ScenarioEventChangePartnerCharaListItem& item) {
                                                   return ListItemLayout(item, LargeItemSize.x, LargeItemSize.y);
                                               })))
                          .Hidden()
                          .Into(c.charaListArea);
    const Node heading = EventHeading(c.logoImage, c.eventEndDateTimeText, c.eventEndDateObject);
    const Node content =
        ScreenArea({.padding = {0, Space::S}}).Add(Column({.spacing = Space::S}, heading, Stack(detail, grid).Grow()));
    // The dialogs are added after the content and directly to the layer, so they lie above it and
    // stay alive when a page goes away.
    return MainLayer()
        .Add(BackdropPicture(Backdrop::Festival), content)
        .Add(ScenarioEventChangePartnerConfirmModalController::Make().Into(c.changePartnerConfirmModalController),
             ScenarioEventGuideModalController::Make().Into(c.guideModalController),
             CommonUI::ScenarioEventStoryProgressModalController::Make().Into(c.storyProgressModalController),
             CommonUI::WebDialog::BasicWebViewModalController::Make().Into(c.basicWebViewModal),
             CommonUI::ItemDetail::ItemDetailModalController::Make().Into(c.itemDetailModal));
}

}

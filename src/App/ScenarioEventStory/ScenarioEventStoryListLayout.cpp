/*
 * Builds the node tree of the chapter list scene and ties its parts to the controller's fields.
 * Small functions each make one block: the backgrounds, the hero with the partner's name, preview
 * and points, the versus pictures, and the sheet with the chapters. The texts and pictures of the
 * hero start empty, and the controller fills them through the bound references.
 * ScenarioEventStoryListLayout puts the blocks together back to front and registers the row cells,
 * story players and route mission as templates.
 */
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/EventStoryProgress/ScenarioEventStoryProgress.h"
#include "App/CommonUI/StoryWidgets/StoryProgress.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/EventStoryPlayer/ScenarioEventStoryPlayerController.h"
#include "App/ScenarioEventMission/ScenarioEventRouteSelectMissionController.h"
#include "App/ScenarioEventStory/ScenarioEventStoryListController.h"
#include "App/StoryScene/Dialogs/ConfirmModalController.h"
#include "App/StoryScene/StoryList/ChapterViewCell.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/CommonUI/Effects/GaussianBlur.h"

namespace App::ScenarioEventStory
{

using namespace Theme;

namespace
{

using Self = ScenarioEventStoryListController;
using RouteType::Route;

// The default top positions in the controller's header repeat this number, while the versus
// position is computed from it. Change both places together.
constexpr float HeroHeight = 470;
/// The words keep to the left of the hero, and the partner stands to their right with his face clear of them.
constexpr float WordsWidth = 400;
// Measured from the middle of the top edge, with negative values going down: 200 to the right and
// 440 below the top, which is 30 above the hero's lower edge.
constexpr Vec2 FigurePlace{200, -440};
/// A versus event's two love gauges, one above the other, stand this much taller than the others' one.
constexpr float VersusGaugesExtra = 56;

// The festival backdrop lies at the bottom of the stack, so there is something to see before the
// event's own picture is set. The blurred picture is a separate image on top, which lets the
// controller use either one.
Node Backgrounds(Self& c)
{
    // Cover fills the whole area whatever the picture's proportions, at the price of cropping what
    // sticks out.
    const auto cover = [](RawImage& image) { image.SetFit(RawImage::Fit::Cover); };
    return Stack(BackdropPicture(Backdrop::Festival), RawPicture().With<RawImage>(cover).Into(c.bgImage),
                 RawPicture()
                     .With<RawImage>(cover)
                     .With<Vestra::CommonUI::GaussianBlur>(
                         [](Vestra::CommonUI::GaussianBlur& blur) { blur.isAutomatically = false; })
                     .Into(c.bgBlur));
}

// The three references are outputs. Each call has to pass the fields of one side only, or the
// picture, name and points of the two characters get mixed.
Node VersusGauge(Ref<RawImage>& thumbnail, Ref<CommonText>& name, Ref<CommonUI::ScenarioEventLovePointGauge>& gauge)
{
    return Row({.spacing = Space::S}, Thumbnail(56).Into(thumbnail),
               Column({.spacing = 0}, Label({}, {.size = TypeSize::Caption, .singleLine = true}).Into(name),
                      CommonUI::ScenarioEventLovePointGauge::Make().Into(gauge))
                   .Grow());
}

/// The love points and the event points, which a group event moves beside the list.
Node LoveBlock(Self& c)
{
    // The order of the two looks follows the LovePointGauge enum: the single gauge is first and
    // the versus pair second.
    const Node gauges =
        CommonUI::Switch(c.lovePointGaugeToggle,
                         {CommonUI::ScenarioEventLovePointGauge::Make().Into(c.lovePointGauge),
                          Column({.spacing = Space::XS},
                                 VersusGauge(c.lovePointThumnailA, c.lovePointCharaAText, c.lovePointGaugeVersusA),
                                 VersusGauge(c.lovePointThumnailB, c.lovePointCharaBText, c.lovePointGaugeVersusB))});
    // The reference is bound to the glass panel and not to the gauges inside, so moving the block
    // takes its background along.
    return Backed(Column({.spacing = Space::XS, .padding = {Space::S, Space::S, Space::M, Space::S}}, gauges),
                  PanelKind::Glass)
        .Into(c.loveParameterTransform);
}

Node Points(Self& c)
{
    return Backed(Column({.spacing = 0, .padding = {Space::S, Space::M}},
                         Caption({}, {.singleLine = true}).Into(c.parameterLabelText), Value().Into(c.parameterText)),
                  PanelKind::Glass);
}

Node NamePlate(Self& c)
{
    // Both titles go into the same vector. Braces are evaluated from left to right, so the text on
    // the name tag comes first and the one on the plate second. Both looks are 60 high, so
    // switching between them does not shift the blocks below.
    return CommonUI::Switch(
        c.charaNameToggle,
        {Stack(RawPicture().Size(240, 60).Into(c.nameTagImage),
               Title({}, {.color = Palette::Night, .singleLine = true}).Height(60).Into(c.charaNameTexts)),
         // Without a tag of its own the names stand on the event's picture, and so on a plate.
         Backed(Row({.padding = {Space::M, 0}},
                    Title({}, {.color = Palette::Night, .singleLine = true}).Grow().Into(c.charaNameTexts)),
                PanelKind::Glass)
             .Height(60)});
}

Node Preview(Self& c)
{
    // The fixed height of the text keeps the points below in place whether the preview is long or
    // short.
    return Panel(
               PanelKind::Glass, Row(CommonUI::ChapterToggle::Make().Into(c.chapterToggle)),
               Heading({}, {.size = 25, .align = TextAnchor::UpperLeft, .bold = false}).Height(52).Into(c.prologueText))
        .Into(c.prologueBg);
}

Node Hero(Self& c)
{
    const Node words = Column({.spacing = Space::XS, .padding = {0, Space::S, 0, 0}}, NamePlate(c), Preview(c),
                              Row({.spacing = Space::S, .align = Align::Stretch}, Points(c), LoveBlock(c).Grow()));
    // A tap area with no picture of its own. It grows into the width that the words leave free,
    // which is where the partner stands, so tapping the figure reaches this button.
    const Node voice = Unthrottled(Tappable(Node())).Name("Voice").Grow().Into(c.voiceButton);
    return Row({.padding = {Metrics::ScreenMargin, Space::M, Metrics::ScreenMargin, Space::S}, .align = Align::Stretch},
               words.Width(WordsWidth), voice)
        .Height(HeroHeight)
        .Dock(Edge::Top);
}

Node Versus(Self& c)
{
    // One above the other, in the room that the words leave beside them, above the chapters.
    return Column({.spacing = Space::S}, Column(Thumbnail(112).Into(c.versusThumbnailA)).Into(c.ThumbnailRootA),
                  Column(Thumbnail(112).Into(c.versusThumbnailB)).Into(c.ThumbnailRootB))
        .Anchor(Corner::TopRight, {-Metrics::ScreenMargin, -176});
}

/// The chapters below the hero; its top edge moves with the love points.
Node Sheet(Self& c)
{
    const Node cells = Column({.spacing = Space::S, .padding = {0, Space::XS, 0, Space::L}}).Into(c.mainCellItemParent);
    // The screen area is built without room for the footer, so the sheet runs down behind it. The
    // bottom padding makes up for that and keeps the last row clear of the footer.
    return Backed(Column({.spacing = Space::XS, .padding = {Space::L, 26, Space::L, Metrics::Footer - Space::S}},
                         SectionTitle("SCENARIO_EVENT_STORY_LIST_CHAPTERS"),
                         ScrollArea(cells).Grow().Into(c.scrollRect)),
                  "story_list_sheet")
        .Blocking()
        .Fill()
        .Into(c.mainPanelTransform);
}

Node RouteHeaderLayout(StoryScene::RouteViewCell& c)
{
    // The first entry is an empty node and the first sprite is dropped, so every later emblem
    // keeps the index it has in Emblems(). The sprite at index 2 is also child 2 of the switch.
    std::vector<Node> emblems{Node()};
    for (const char* sprite : StoryScene::RouteViewCell::Emblems() | std::views::drop(1))
        emblems.push_back(Picture(sprite).Size(44));
    // The fold mark starts hidden inside a box of fixed size, so showing it does not change the
    // length of the rule beside it.
    return Row({.spacing = Space::S, .padding = {Space::S, 0}}, CommonUI::Switch(c.emblemToggle, emblems).Size(44),
               Heading({}, {.size = TypeSize::Body, .singleLine = true}).Into(c.routeText), Rule().Grow(),
               Stack(Glyph("glyph_down", 32).Into(c.foldMark).Hidden()).Size(44))
        .Height(72);
}

}

Node ScenarioEventStoryListLayout(Self& c)
{
    // 470 + 56 = 526, so in a versus event the sheet starts lower and leaves the second gauge
    // uncovered.
    c.versusLovePointTopPosition = HeroHeight + VersusGaugesExtra;
    const Node figure = CharacterView().Size(0).Anchor(Corner::Top, FigurePlace).Into(c.characterViewController);
    // Later children lie above earlier ones: the sheet covers the lower part of the figure, and
    // the web dialog covers everything in the screen area.
    const Node root = MainLayer().Add(
        Backgrounds(c), ScreenArea({.footer = false, .padding = 0}).Add(figure, Versus(c), Hero(c), Sheet(c)),
        CommonUI::WebDialog::BasicWebViewModalController::Make().Into(c.webViewModal));
    return StoryScene::ConfirmModalController::AddTo(root)
        .Template(c.chapterViewCellBase, Build(ScenarioEventChapterCellLayout))
        .Template(c.chapterViewPartnerCellBase, Build(ScenarioEventPartnerChapterCellLayout))
        .Template(c.epilogueViewCellBase, Build(ScenarioEventEpilogueCellLayout))
        .Template(c.routeViewCellBase, Build(RouteHeaderLayout))
        .Template(c.routeSelectMissionTemplate, ScenarioEventMission::ScenarioEventRouteSelectMissionController::Make())
        .Template(c.scenarioEventStoryPlayController, EventStoryPlayer::ScenarioEventStoryPlayerController::Make())
        .Template(c.commonStoryPlayer, Common::StoryPlayer::CommonStoryPlayerController::Make());
}

}

/*
 * Lays out the completion screen and wires its widgets to the controller. Each Into call stores
 * the built widget in one of the controller's or a view's Ref slots, which is how the controller
 * reaches it later. The information views share one area of the sheet and one scene context, so
 * the context has to be made before them.
 */
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/EventStoryProgress/ScenarioEventStoryProgress.h"
#include "App/CommonUI/StoryComplete/StoryCompleteHeader.h"
#include "App/CommonUI/StoryWidgets/StoryProgress.h"
#include "App/EventStoryPlayer/ScenarioEventStoryPlayerController.h"
#include "App/ScenarioEventStory/ScenarioEventStoryCompleteController.h"
#include "App/StoryScene/TicketComplete/InformationLayouts.h"

namespace App::ScenarioEventStory
{

using namespace Theme;

namespace
{

using Self = ScenarioEventStoryCompleteController;

// Shared by the lead text of both epilogue variants.
constexpr TextOptions Announcement{.size = 30};

Node Face(Ref<RawImage>& slot, float size)
{
    // The slot is taken by reference because Into writes the new widget back through it.
    return Thumbnail(size).Into(slot);
}

// One layout for both epilogue views; withFace is false for the group view, whose charaImage then
// stays empty.
Node EpilogueLayout(ScenarioEventEpilogueView& c, bool withFace)
{
    const Node page = Column({.spacing = Space::M, .justify = Justify::Center},
                             Ribbon("SCENARIO_EVENT_STORY_COMPLETE_EPILOGUE_TITLE"));
    // Added between the ribbon and the texts, since children appear in the order in which they are
    // added.
    if (withFace)
        page.Add(Face(c.charaImage, 200));
    return page.Add(Heading({}, Announcement).Into(c.leadText), Body().Into(c.descriptionText));
}

Node LoveSide(Ref<RawImage>& face, Ref<CommonUI::ScenarioEventLovePointGauge>& gauge, Ref<CommonText>& upText,
              Ref<SceneObject>& info)
{
    // The info slot covers only the row of face and gauge. The gain text lies outside it, so
    // switching info off does not hide that text.
    return Column(
        {.spacing = Space::S},
        Row({.spacing = Space::M}, Face(face, 96), CommonUI::ScenarioEventLovePointGauge::Make().Into(gauge).Grow())
            .Into(info),
        Heading({}, {.size = 28, .color = Palette::Rose}).Into(upText));
}

Node LovePointLayout(ScenarioEventLovePointView& c)
{
    return Column({.spacing = Space::L, .justify = Justify::Center}, Ribbon("SCENARIO_EVENT_STORY_COMPLETE_LOVE_TITLE"),
                  LoveSide(c.charaImageA, c.lovePointGaugeA, c.lovePointUpTextA, c.lovePointInfoA),
                  LoveSide(c.charaImageB, c.lovePointGaugeB, c.lovePointUpTextB, c.lovePointInfoB));
}

Node InformationViews(Self& c)
{
    // The views lie on top of each other in a stack instead of taking a share of the sheet each,
    // which suits a screen that presents them one at a time.
    const Node views = Stack();
    views.Add(StoryScene::MakeView(c.commuPointAddView, c.sceneContext, StoryScene::CommuPointLayout),
              StoryScene::MakeView(c.lovePointView, c.sceneContext, LovePointLayout),
              StoryScene::MakeView(c.charaVoiceView, c.sceneContext, StoryScene::CharaVoiceLayout),
              StoryScene::MakeView(c.epilogueView, c.sceneContext, EpilogueLayout, true),
              StoryScene::MakeView(c.epilogueGroupView, c.sceneContext, EpilogueLayout, false));
    return views;
}

}

Node ScenarioEventStoryCompleteLayout(Self& c)
{
    // Has to stay ahead of the sheet: With fills c.sceneContext, and InformationViews passes that
    // same slot on to each MakeView call. The node itself joins the tree only in the Add below.
    const Node model = Node().With(c.sceneContext);
    const Node sheet = Panel(PanelKind::Ornate, InformationViews(c).Grow(), Divider(),
                             Column({.spacing = Space::S}, Body({}, {.size = 26}).Into(c.leadText),
                                    CommonUI::StoryProgressChapter::Make().Into(c.storyProgressChapter)));
    // The first button has a fixed caption key. The second is made without one, so its caption has
    // to be set at run time.
    const Node buttons = Row({.spacing = Space::M, .justify = Justify::Center},
                             Button("SCENARIO_EVENT_STORY_COMPLETE_GOTO_MYPAGE_BUTTON", ButtonKind::Sub)
                                 .Name("EventMypage")
                                 .MinWidth(260)
                                 .Into(c.eventMypageButton),
                             Button().Name("Next").MinWidth(320).Into(c.nextButton));
    // The screen's own header is switched off because StoryCompleteHeader takes its place at the
    // top of the column. The sheet grows to fill the height that the header and the buttons leave.
    return Theme::Screen({.backdrop = Backdrop::Festival, .header = false},
                         Column({.spacing = Space::M},
                                CommonUI::StoryCompleteHeader::Make().Into(c.storyCompleteHeader), sheet.Grow(),
                                buttons))
        .Add(model, CommonUI::EventBonus::EventBonusPopupController::Make().Into(c.bonusPopup))
        .Template(c.scenarioEventStoryPlayController, EventStoryPlayer::ScenarioEventStoryPlayerController::Make());
}

}

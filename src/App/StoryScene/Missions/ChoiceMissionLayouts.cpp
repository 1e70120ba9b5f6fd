/*
 * Builds the contents of the two choice missions, the route and the epilogue. Each layout makes a
 * plain root with two hidden children, one for the selection and one for a further step, and
 * stores both in the controller. The controller later hands one of them to the dialog frame. The
 * switches depend on order: the controllers choose a state by its index, so the lists here must
 * agree with their enums.
 */
#include "App/CommonUI/StoryWidgets/StoryProgress.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/StoryScene/Missions/EpilogueSelectMissionController.h"
#include "App/StoryScene/Missions/RouteSelectMissionController.h"

namespace App::StoryScene
{

using namespace Theme;

namespace
{

using RouteSelect = RouteSelectMissionController;
using EpilogueSelect = EpilogueSelectMissionController;

// `Contain` keeps the whole picture visible within the given height, whatever its proportions.
Node Banner(Ref<RawImage>& slot, float height)
{
    return RawPicture()
        .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
        .Height(height)
        .Into(slot);
}

Node RouteCard(RouteSelect& c, RouteSelect::RouteOption& option, const std::string& route)
{
    // A route that is not A is laid out as B, so pass one of the two route constants.
    const bool isA = RouteType::IsRouteA(route);
    const std::string name = isA ? "RouteA" : "RouteB";
    const Color color = CommonUI::ColorOf(RouteType::GetRoute(route));
    // Index 0 is the locked tag and index 1 the one for peeping. The controller picks between them
    // through `peepingButtonToggle`.
    const Node state = CommonUI::Switch(option.peepingButtonToggle, {Tag("STORY_LIST_ROUTE_LOCKED", Palette::Muted),
                                                                     Tag("STORY_LIST_ROUTE_PEEP", color)});
    const Node face = Column({.spacing = Space::S, .padding = {Space::M, Space::M, Space::M, Space::L}},
                             Stack(Picture("shape_glow").Size(190).Tint(color.WithAlpha(0.3f)).Overlay(),
                                   Picture(isA ? "story_route_a" : "story_route_b").Size(116)),
                             Heading(isA ? "STORY_LIST_ROUTE_VIEW_A" : "STORY_LIST_ROUTE_VIEW_B",
                                     {.size = 30, .color = color, .singleLine = true}),
                             state.Width(170));
    // Both handlers are bound together with the route, so one method serves the two cards and
    // learns from its argument which was pressed. The node names differ per route as well, such as
    // `RouteA` and `RouteAUp`.
    return Column({.spacing = Space::M},
                  CellButton(face).Name(name).OnClick(Bind(&c, &RouteSelect::OnClickDetailButton, route)),
                  SmallButton("STORY_LIST_LOVE_POINT_UP")
                      .Name(name + "Up")
                      .OnClick(Bind(&c, &RouteSelect::OnLovePointUpButton, route))
                      .Into(option.lovePointUpButton))
        .Grow();
}

Node RouteSelectLayout(RouteSelect& c)
{
    const Node selection =
        DialogContent(Body({}, {.size = 26}).Into(c.messageText),
                      Panel(PanelKind::Inset, LovePointGauge::Make().Into(c.lovePointGauge)),
                      Row({.spacing = Space::M, .align = Align::Start}, RouteCard(c, c.routeA, RouteType::A),
                          RouteCard(c, c.routeB, RouteType::B)));
    // Both parts start hidden, since they are sources for the dialog frame and must not appear in
    // the scene themselves.
    return Node().Add(selection.Hidden().Into(c.selectObj),
                      DialogContent(Banner(c.detailImage, 220)).Hidden().Into(c.detailObj));
}

Node EpilogueButton(EpilogueSelect& c, std::string_view icon, bool isOpen)
{
    // A closed button shows the lock whatever icon is passed, which is why the callers give an
    // empty name for it.
    const Node button = Theme::Button("STORY_LIST_EPILOGUE_SELECT_READ",
                                      {.size = ButtonSize::Large, .icon = isOpen ? icon : "glyph_lock"});
    // The closed button keeps its click handler but is not interactable, so the reading step is
    // reached through an open one.
    button.Get<CommonButton>()->SetInteractable(isOpen);
    return button.Name("ReadEpilogue").OnClick(Bind(&c, &EpilogueSelect::OnClickEpilogueButton));
}

Node EpilogueSelection(EpilogueSelect& c)
{
    const Node giveUp = SmallButton("STORY_LIST_EPILOGUE_SELECT_GIVE_UP_TITLE", ButtonKind::Negative)
                            .Name("GiveUp")
                            .OnClick(Bind(&c, &EpilogueSelect::OnClickGiveUpButton));
    // In the epilogue switch, closed and open buttons alternate: indexes 0 and 2 are closed, 1 and
    // 3 are open. The controller casts a `ButtonToggleRouteIndex` to this index, so a button added
    // or moved here needs the same change in that enum. The give-up switch has an empty node as
    // its first state, which shows nothing in place of the button.
    return DialogContent(Banner(c.detailImage, 266), Ribbon("STORY_LIST_EPILOGUE_SELECT_OPENED").Into(c.messageText1),
                         Body({}, {.size = 26}).Into(c.messageText2),
                         Panel(PanelKind::Inset, LovePointGauge::Make().Into(c.lovePointGauge)),
                         CommonUI::Switch(c.epilogueButtonToggle,
                                          {EpilogueButton(c, "", false), EpilogueButton(c, "glyph_star", true),
                                           EpilogueButton(c, "", false), EpilogueButton(c, "glyph_heart", true)}),
                         Row({.spacing = Space::L, .justify = Justify::Center},
                             CommonUI::Switch(c.giveUpButtonToggle, {Node(), giveUp}),
                             SmallButton("STORY_LIST_LOVE_POINT_UP")
                                 .Name("LovePointUp")
                                 .OnClick(Bind(&c, &EpilogueSelect::OnLovePointUpButton))
                                 .Into(c.lovePointUpButton)));
}

Node GiveUp(EpilogueSelect& c)
{
    // One tree serves both steps of giving up. The controller changes its texts between them, and
    // `giveUpAlert` holds the icon and warning together so that the first step can hide both.
    return DialogContent(Heading({}, {.size = 30, .bold = false}).Into(c.giveUpMessageText),
                         Row({.spacing = Space::S}, Thumbnail(150).Into(c.thumbnailImage),
                             Panel(PanelKind::Balloon, Paragraph().Into(c.giveUpCharaMessageText)).Grow()),
                         Row({.spacing = Space::S, .justify = Justify::Center},
                             Glyph("glyph_alert", 32, Palette::Warning),
                             Body({}, {.size = TypeSize::Caption, .color = Palette::Warning}).Into(c.giveUpAlertText))
                             .Into(c.giveUpAlert));
}

Node EpilogueSelectLayout(EpilogueSelect& c)
{
    // The selection and the give-up contents are separate children, because the frame shows one of
    // them at a time.
    return Node().Add(EpilogueSelection(c).Hidden().Into(c.selectObj), GiveUp(c).Hidden().Into(c.giveUpObj));
}

}

Node RouteSelectMissionController::Make()
{
    return Build(RouteSelectLayout);
}

Node EpilogueSelectMissionController::Make()
{
    return Build(EpilogueSelectLayout);
}

}

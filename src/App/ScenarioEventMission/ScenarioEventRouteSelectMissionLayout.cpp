/*
 * Builds the three dialog bodies for the route choice: the selection, one route's detail and the
 * ways to get points. Each builder stores the nodes that change later in the controller's
 * references and binds taps to its methods. The bodies start hidden, and the controller hands them
 * to the dialog frame when it needs them.
 */
#include "App/CommonUI/Theme/Theme.h"
#include "App/MyPage/StaminaGauge.h"
#include "App/ScenarioEventMission/ScenarioEventRouteSelectMissionController.h"
#include "Vestra/CommonUI/AtlasImage.h"

namespace App::ScenarioEventMission
{

using namespace Theme;

namespace
{

using Self = ScenarioEventRouteSelectMissionController;

/// A route's button: the sprite that the view picks, and the mark once the route is cleared.
Node RouteButton(Self& c, std::string code, Ref<Vestra::CommonUI::AtlasImage>& sprite, Ref<SceneObject>& clearMark)
{
    // The atlas is fixed here, but the sprite name is set later by SetButtonSprites, as it depends
    // on the event type and the flags.
    const Node face = Stack(AtlasPicture("event_story").Size(180, 120).Into(sprite),
                            Picture("common_stamp_clear").Size(96, 48).Anchor(Corner::BottomRight).Into(clearMark));
    // The code is moved in the last call of the chain, after the name has been built from it.
    return Tappable(face).Name("Route" + code).OnClick(Bind(&c, &Self::OnClickDetailButton, std::move(code)));
}

Node Selection(Self& c)
{
    // The extra column gives route C an object of its own to switch off. Its button can still be
    // tapped when C is locked, which opens the detail with the confirm button disabled.
    const Node routeC =
        Column(RouteButton(c, "c", c.peepingCButton, c.peepingCClearTransform)).Into(c.peepingCButtonObject);
    return DialogContent(Body({}, {.size = 26}).Into(c.messageText),
                         Row({.spacing = Space::M, .justify = Justify::Center},
                             RouteButton(c, "a", c.peepingAButton, c.peepingAClearTransform),
                             RouteButton(c, "b", c.peepingBButton, c.peepingBClearTransform), routeC));
}

Node Detail(Self& c)
{
    // Contain keeps the whole picture visible within the fixed height, whatever its proportions.
    return DialogContent(RawPicture()
                             .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
                             .Height(360)
                             .Into(c.detailImage));
}

Node GetPoints(Self& c)
{
    const Node item = Column(Button("SCENARIO_EVENT_ROUTE_USE_ITEM", {.kind = ButtonKind::Sub, .icon = "icon_item"})
                                 .Name("UseItem")
                                 .OnClick(Bind(&c, &Self::OnClickUseItemButton)))
                          .Into(c.useItemButtonObj);
    return DialogContent(Panel(PanelKind::Inset, MyPage::StaminaGauge::Make().Into(c.staminaGauge)),
                         Row({.spacing = Space::M, .justify = Justify::Center},
                             Button("SCENARIO_EVENT_ROUTE_MINIGAME", {.icon = "icon_minigame"})
                                 .Name("Minigame")
                                 .OnClick(Bind(&c, &Self::OnClickMinigameButton)),
                             item));
}

}

Node ScenarioEventRouteSelectMissionLayout(Self& c)
{
    // All three references must be filled here, because Prepare switches these objects off as its
    // first step.
    return Node().Add(Selection(c).Hidden().Into(c.selectObj), Detail(c).Hidden().Into(c.detailObj),
                      GetPoints(c).Hidden().Into(c.pointObj));
}

}

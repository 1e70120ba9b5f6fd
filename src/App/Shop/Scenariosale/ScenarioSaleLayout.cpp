/*
 * Builds the scenario sale's screen: a background picture, and over it a page with the period, the
 * carousel of sets and a row of buttons. Into ties the nodes to the Refs of the scene controller,
 * and the carousel's inner nodes to those of its own component. The purchase and finish dialogs
 * are added beside the page, while the story player is kept as a template.
 */
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Theme/Paging.h"
#include "App/Shop/Combinedsale/CombinedsalePurchaseController.h"
#include "App/Shop/CombinedsaleShop/CombinedsaleFinishController.h"
#include "App/Shop/Scenariosale/ScenarioSaleListViewController.h"
#include "App/Shop/Scenariosale/ScenarioSaleSceneController.h"

namespace App::Shop::Scenariosale
{

using namespace Theme;

namespace
{

using Self = ScenarioSaleSceneController;

// The width also sets the carousel's pitch: 200 plus the list's default gap of 24 puts the cells
// 224 apart, so three of them span 648.
constexpr Vec2 CellSize{200, 280};
constexpr float CarouselHeight = 320;

// The tag shares a stack with the picture and starts hidden. SetPurchased shows it once the set is
// bought up.
Node CellLayout(ScenarioSaleListViewCell& c)
{
    return Tappable(Stack(RawPicture().Size(CellSize).Into(c.thumbnailImage),
                          Tag("SCENARIO_SHOP_PURCHASE_LIMIT_OVER").Hidden().Into(c.purchasedObject))
                        .Size(CellSize))
        .Name("Set")
        .Into(c.button);
}

Node Carousel(Self& c)
{
    return Build<ScenarioSaleListViewController>([](ScenarioSaleListViewController& carousel) {
               // A plain stack and not a row, because the list controller sets the x of each cell
               // itself on every frame. A layout that placed the children would work against it.
               const Node cells = Stack().Into(carousel.cellParent);
               cells.Add(Build(CellLayout).Into(carousel.baseCell));
               return Column({.spacing = Space::S},
                             Stack(cells,
                                   ArrowButton(Edge::Left)
                                       .Name("Left")
                                       .Anchor(Corner::Left, {Space::S, 0})
                                       .Into(carousel.leftArrowButton),
                                   ArrowButton(Edge::Right)
                                       .Name("Right")
                                       .Anchor(Corner::Right, {-Space::S, 0})
                                       .Into(carousel.rightArrowButton))
                                 .Height(CarouselHeight)
                                 .Blocking(),
                             PageDots().Into(carousel.markerController));
           })
        .Into(c.listViewController);
}

Node Controls(Self& c)
{
    return Row({.spacing = Space::M, .align = Align::Center},
               SmallButton("BACK", ButtonKind::Sub).Name("Back").Into(c.backButton),
               Button("SCENARIO_SHOP_DIGEST_BUTTON", ButtonKind::Special).Name("Digest").Into(c.digestButton),
               SmallButton("SCENARIO_SHOP_NOTE_BUTTON").Name("Note").Into(c.noteButton));
}

}

Node ScenarioSaleSceneController::Make()
{
    return Build<Self>([](Self& c) {
        // The panel has a Ref of its own besides the text, so that a sale without a period to show
        // can hide the whole panel and leave no empty frame.
        const Node schedule =
            Panel(PanelKind::Glass, Caption({}, {.align = TextAnchor::MiddleCenter}).Into(c.scheduleText))
                .Into(c.scheduleLabel);
        const Node page =
            Column({.spacing = Space::L, .padding = Space::L}, schedule, Node().Grow(), Carousel(c), Controls(c))
                .Grow();
        const Node background = RawPicture().Fill().Into(c.backgroundImage);
        // Has to follow the line above, where Into fills backgroundImage.
        c.backgroundImage->SetFit(RawImage::Fit::Cover);
        // The story player is registered as a template because the controller instantiates a new
        // one for each playback of the digest.
        return MainLayer()
            .Add(Stack(background, ScreenArea({.header = false}).Add(page)).Fill(),
                 Combinedsale::CombinedsalePurchaseController::Make().Into(c.combinedsalePurchaseController),
                 CombinedsaleShop::CombinedsaleFinishController::Make().Into(c.combinedsaleFinishController))
            .Template(c.commonStoryPlayer, Common::StoryPlayer::CommonStoryPlayerController::Make());
    });
}

}

/*
 * Builds the nodes of the banner carousel and of a stand-alone banner button, and hands the
 * created parts to the controllers through their reference members. The carousel controller later
 * copies the cell template into the row, and the scroll view turns the row into a loop.
 */
#include "App/Banner/BannerController.h"
#include "App/Banner/BannerListController.h"
#include "App/Banner/BannerScrollViewController.h"
#include "App/CommonUI/Theme/Paging.h"
#include "App/CommonUI/Theme/Theme.h"
#include "Engine/Animation/Animator.h"

namespace App::Banner
{

using namespace Theme;

Node BannerButton(std::string name, float size, Ref<CommonButton>& button, Ref<RawImage>& image,
                  Ref<Animator>& animator)
{
    Node node =
        Tappable(RawPicture().Size(size).Into(image)).Name(std::move(name)).Into(button).With(animator).Hidden();
    // A swell, then a rest: a button that swelled for ever would have the screen redrawn ten times a second.
    animator->Add(Clip("Effect", 2).Loop().Track("", Property::Scale, {{0, 1}, {0.4f, 1.06f}, {0.8f, 1}, {2, 1}}));
    // The clip can be added only after the node is built, since building it supplies the animator.
    // Whoever shows the button has to enable the animator to make it pulse.
    animator->SetEnabled(false);
    return node;
}

namespace
{

// Used for each cell and for the visible window of the strip, so that exactly one banner fits;
// changing one without the other would show parts of its neighbours.
constexpr Vec2 CellSize{440, 132};

Node CellLayout(BannerController& c)
{
    const Node picture = Stack(Box(Palette::Ink), RawPicture().Into(c.bannerImage));
    return CellButton(picture)
        .Size(CellSize.x, CellSize.y)
        .Name("Banner")
        .Into(c.bannerButton)
        .OnClick(Bind(&c, &BannerController::OnClick));
}

Node CarouselLayout(BannerListController& c)
{
    // These two cells are spares, not banners. The scroll view expects them ahead of the real
    // cells and makes them the copies at the two ends of the loop.
    const Node cells = Row({}, Build(CellLayout), Build(CellLayout)).Into(c.bannerParent);
    const std::shared_ptr<BannerScrollViewController> scroll = Component::Make<BannerScrollViewController>();
    // This fills the scroll view reference that the arrows below dereference as they are bound, so
    // the strip has to be built before them.
    const Node strip = ScrollView(*scroll, cells, Axis::Horizontal).Attach(scroll).Into(c.bannerScrollView);
    const Node left = ArrowButton(Edge::Left)
                          .Size(56)
                          .Name("BannerLeft")
                          .OnClick(Bind(&*c.bannerScrollView, &BannerScrollViewController::onClickLeftScroll));
    const Node right = ArrowButton(Edge::Right)
                           .Size(56)
                           .Name("BannerRight")
                           .OnClick(Bind(&*c.bannerScrollView, &BannerScrollViewController::onClickRightScroll));
    const Node effect =
        Picture("shape_glow").Tint(Palette::Gold).Alpha(0.35f).Overlay().Hidden().Into(c.bannerEffectObject);
    const Node view = Stack(effect, strip.Size(CellSize.x, CellSize.y), left.Anchor(Corner::Left, {-40, 0}),
                            right.Anchor(Corner::Right, {40, 0}));
    // The label and the panel around it go to separate members: the text is set on one, and hiding
    // the other removes the whole panel.
    const Node info =
        Backed(Label({}, {.size = TypeSize::Caption, .singleLine = true}).Into(c.bannerInfoText), PanelKind::Glass)
            .Hidden()
            .Into(c.bannerInfoObject);
    // A pill of its own colour, so that it reads over any picture behind the carousel.
    const Node limit = Tag({}, Palette::Rose).Into(c.bannerLimitAtText).Hidden().Into(c.bannerLimitAtObject);
    return Column({.spacing = Space::XS}, view, PageDots().Into(c.bannerFooterPagingIconController), info, limit)
        .Template(c.bannerBase, Build(CellLayout))
        .Name("BannerCarousel");
}

}

Node BannerListController::Make()
{
    return Build(CarouselLayout);
}

}

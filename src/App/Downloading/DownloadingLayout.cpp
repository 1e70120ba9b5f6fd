/*
 * Lays out the download screen: the carousel over a backdrop, a bar with gauge and buttons at the
 * bottom, and a second gauge on a layer above the opening movie. The builders store the nodes in
 * the controllers' fields, and the controllers later show, fill or clone them. Parts that depend
 * on progress start hidden, so the scene opens with little more than the backdrop.
 */
#include "App/Common/UI/UI.h"
#include "App/Downloading/DownloadCarousel.h"
#include "App/Downloading/DownloadingSceneController.h"
#include "App/OpeningMovie/OpeningMovieController.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/UI/PointerTriggers.h"

namespace App::Downloading
{

namespace
{

constexpr Theme::ScreenOptions WholeScreen{.header = false, .footer = false};
/// The gauge and the buttons, below the page dots.
constexpr float BarHeight = 108;

// The canvas group sits on the picture itself, so the controller's fade works on the whole page.
Node PanelLayout(DownloadPartnerImageController& c)
{
    const Node picture = RawPicture().Fill().Into(c.groupImage).With(c.groupCanvas);
    c.groupImage->SetFit(RawImage::Fit::Cover);
    return picture;
}

// The unlit dot stays in place beneath; only the lit one on top is switched, so a marker keeps its
// size and place.
Node MarkerLayout(DownloadPageMakerController& c)
{
    return Stack(Picture("common_dot_off"), Picture("common_dot_on").Into(c.pageOnMaker));
}

/// Only the picture bobs, so that the target stands still.
Node Arrow(DownloadCarousel& c, Edge edge)
{
    const bool isLeft = edge == Edge::Left;
    // The signs make each arrow bob outward, 12 units toward its own edge.
    const Node picture = Picture(isLeft ? "common_arrow_left" : "common_arrow_right")
                             .With<DownloadArrowAnimationControl>([&](auto& bob) { bob.reachPos = isLeft ? -12 : 12; });
    // The value is the way the page leaves, not the way the arrow points: the left arrow sends 1,
    // the page goes right and the previous one follows.
    return Theme::Unthrottled(Theme::Tappable(Node().Add(picture.Anchor(Corner::Center))))
        .Size(110, 160)
        .Anchor(isLeft ? Corner::Left : Corner::Right)
        .Name(isLeft ? "LeftArrow" : "RightArrow")
        .OnClick(Bind(&c, &DownloadCarousel::OnClickArrow, isLeft ? 1.0f : -1.0f));
}

Node CarouselLayout(DownloadCarousel& c)
{
    const Node pages = Box(Palette::Ivory).Fill().Blocking().With<DragTrigger>([&](DragTrigger& drag) {
        drag.moved.Wire(Bind(&c, &DownloadCarousel::OnDrag));
    });
    // The marker is a template whose clones go to its parent, so the dots line up in this row. The
    // panel template works likewise: its clones land in the pages box, apart from the arrows.
    const Node dots =
        Row({.spacing = Space::S, .justify = Justify::Center}, Build(MarkerLayout).Into(c.markerController));

    // The dots are raised by the bar's height plus a gap, because the bar is docked to the same
    // edge in another branch of the tree.
    return Stack(pages.Add(Build(PanelLayout).Into(c.downloadPartnerImage)), Arrow(c, Edge::Left),
                 Arrow(c, Edge::Right),
                 Theme::ScreenArea(WholeScreen).Add(dots.Dock(Edge::Bottom, {0, BarHeight + Space::S})))
        .Fill();
}

// Fills in the text and the image of the given gauge; its object is left to the caller, who shows
// or hides a different node for each use. The fixed width of the value keeps the label from
// shifting as digits are added.
Node GaugeLayout(DownloadingSceneController::LoadingGauge& gauge, bool onPicture)
{
    const Node label = Theme::Label("DOWNLOAD_PROGRESS_LABEL", {.size = TypeSize::Caption, .onPicture = onPicture});
    const Node value = Theme::Value({}, {.onPicture = onPicture}).Width(120).Into(gauge.progressText);
    return Column({.spacing = Space::XS}, Row(label.Grow(), value), Theme::Gauge(gauge.image));
}

// All three entries start hidden. InitializeUi shows the gauge and the movie button, and the end
// of the download swaps both for the next button.
Node Bar(DownloadingSceneController& c)
{
    const Node movie = Theme::IconButton("glyph_movie").Name("Movie").Into(c.movieButton);
    const Node next = Theme::Button("DOWNLOAD_NEXT_BUTTON").Width(420).Name("Next").Into(c.nextButton);
    return Row({.spacing = Space::L, .padding = {Space::L, 0}, .justify = Justify::Center},
               GaugeLayout(c.loadingGauge, false).Grow().Hidden().Into(c.loadingGauge.object),
               movie.Hidden().OnClick(Bind(&c, &DownloadingSceneController::OnClickMovieButton)),
               next.Hidden().OnClick(Bind(&c, &DownloadingSceneController::OnClickNextButton)))
        .Height(BarHeight)
        .Dock(Edge::Bottom);
}

}

Node DownloadingLayout(DownloadingSceneController& c)
{
    const Node screen =
        Theme::MainLayer()
            .Into(c.mainCamera)
            .Add(Theme::BackdropPicture(Backdrop::Harbour).Into(c.backdrop),
                 Build(CarouselLayout).Hidden().Into(c.carousel), Theme::ScreenArea(WholeScreen).Add(Bar(c)));

    // On a plate of its own, since the movie may be light where it stands.
    const Node movieGauge =
        Theme::Panel(PanelKind::Dark, GaugeLayout(c.movieLoadingGauge, true)).Dock(Edge::Bottom, {Space::L, Space::M});
    // A layer outside the main one, because MoviePlay disables the main camera while this gauge
    // has to stay in view.
    const Node overMovie =
        Theme::Layer(SortOrder::ScreenOverlay + 1).Add(Theme::ScreenArea(WholeScreen).Add(movieGauge));

    // The movie is only a template here; MoviePlay clones it for each showing and destroys the
    // clone at the end.
    return Node()
        .Add(screen, overMovie.Hidden().Into(c.movieLoadingGauge.object))
        .Template(c.openingMovie, Build(OpeningMovie::OpeningMovieLayout));
}

}

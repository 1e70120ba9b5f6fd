/*
 * Builds the collection's first page: an empty grid in a scroll area, a web view modal and a
 * template for the cells. The cells come later, when the controller's AddCell instantiates
 * selectItemBase under selectItemParent.
 */
#include "App/Collection/CollectionTopSceneController.h"
#include "App/CommonUI/Theme/Theme.h"

namespace App::Collection
{

using namespace Theme;

namespace
{

// Shared by the grid and the cell's face so that the two agree. Three columns take 3 × 200 = 600
// units plus two gaps.
constexpr float CellSide = 200;

Node CellLayout(TopSelectItem& c)
{
    const Node newTag = Picture("common_tag_new").Anchor(Corner::TopLeft, {4, -4}).Overlay().Into(c.NewIcon);
    const Node face = Stack(Panel(PanelKind::Cell), RawPicture().Fill({10, 10, 10, 10}).Into(c.Thumbnail), newTag);
    return Tappable(face.Size(CellSide)).Into(c.Button);
}

}

Node CollectionTopLayout(CollectionTopSceneController& c)
{
    const Node cells =
        Grid({.columns = 3, .cellSize = {CellSide, CellSide}, .spacing = Space::M, .padding = {0, Space::L}})
            .Into(c.selectItemParent);
    const Node intro = Caption("COLLECTION_TOP_LEAD");
    return Theme::Screen({.backdrop = Backdrop::Garden, .padding = {Metrics::ScreenMargin, 0}},
                         Column({.spacing = Space::S, .padding = {0, Space::M, 0, 0}}, intro, ScrollArea(cells).Grow()))
        .Add(BasicWebViewModalController::Make().Into(c.webViewModal))
        .Template(c.selectItemBase, Build(CellLayout));
}

}

#include "App/CommonUI/Theme/Lists.h"

#include "Engine/UI/ScrollRect.h"

namespace App::CommonUI::Theme
{

Node ListAround(Vestra::CommonUI::ListView& list, const Node& cell, const ListOptions& options)
{
    list.spacingHeight = options.spacing;
    list.padding = options.padding;

    // Not through `Add`: the list alone says how tall its content is.
    const Node content;
    content->AddChild(cell.Dock(Edge::Top, {options.padding.left, 0, options.padding.right, 0}).Hidden());
    cell.Into(list.cellBase);

    const Node view = ScrollArea(content);
    view.Get<ScrollRect>()->movementType = ScrollRect::MovementType::Clamped;
    return view.Grow();
}

Node GridAround(Vestra::CommonUI::GridView& grid, const Node& cell, const CellGridOptions& options)
{
    const GridOptions layout{.columns = options.columns,
                             .cellSize = options.cellSize,
                             .spacing = options.spacing,
                             .padding = options.padding};
    const Node cells = Grid(layout);
    // Not through `Add`: a cell that fills or is anchored must still take its place in the grid.
    cells->AddChild(cell.Hidden().Into(grid.cellBase));
    return options.scrolls ? ScrollArea(cells).Grow() : cells;
}

}

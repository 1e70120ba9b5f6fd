#include "Vestra/CommonUI/Views/GridViewController.h"

#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutGroups.h"
#include "Engine/UI/ScrollRect.h"

#include <cmath>

namespace Vestra::CommonUI
{

namespace
{

/// Rows made beyond those that show, above and below, so that a fling meets made rows.
constexpr int SpareRows = 1;

}

Ref<SceneObject> GridView::CellParent() const
{
    const Ref<SceneObject> parent = cellBase->Parent();
    return parent && parent->GetComponent<GridLayoutGroup>() ? parent : Owner();
}

Ref<GridLayoutGroup> GridView::Grid() const
{
    return CellParent()->GetComponent<GridLayoutGroup>();
}

Ref<ScrollRect> GridView::Scroller() const
{
    if (!recyclesRows || !Grid() || Grid()->Options().columns <= 0)
        return {};
    for (Ref<SceneObject> object = CellParent()->Parent(); object; object = object->Parent())
    {
        // The nearest scroll rect above the grid, when the grid is its content or lies within it.
        if (const Ref<ScrollRect> scroll = object->GetComponent<ScrollRect>())
        {
            return scroll->content && CellParent()->IsBelow(*scroll->content) ? scroll : Ref<ScrollRect>();
        }
    }
    return {};
}

void GridView::OnStart()
{
    CellViewController::OnStart();
    Listen();
}

void GridView::Listen()
{
    if (const Ref<ScrollRect> scroll = Scroller(); scroll && !scrollListener.IsActive())
        scrollListener = scroll->valueChanged.Add(Guard(this, [this](Vec2) { Recycle(); }));
}

void GridView::UpdateContents()
{
    if (const Ref<ScrollRect> scroll = Scroller())
    {
        Listen();
        // The grid's place in the content follows what lies above it there, which may have changed since the last
        // frame's layout.
        if (scroll->content != CellParent())
            Layout::Rebuild(scroll->content);
        if (const std::optional<Rows> rows = MeasureRows())
            Bind(RowsInView(*rows), *rows, /*isEveryCellRebound=*/true);
        return;
    }
    if (!cells.empty())
    {
        int index = cells.front()->DataIndex();
        for (const Ref<ViewCell>& cell : std::deque(cells))
            BindCell(*cell, index++);
        return;
    }
    for (int index = 0; index < ItemCount(); ++index)
    {
        const Ref<ViewCell> cell = MakeCell(CellParent());
        BindCell(*cell, index);
        cells.push_back(cell);
    }
}

std::optional<GridView::Rows> GridView::MeasureRows()
{
    GridLayoutGroup& grid = *Grid();
    if (!ownPadding)
        ownPadding = grid.Padding();
    Rows rows{.columns = grid.Options().columns};
    rows.count = (ItemCount() + rows.columns - 1) / rows.columns;
    if (rowPitch <= 0)
    {
        // A row of the template, laid out as the grid lays it out, gives the height of every row.
        if (cells.empty())
            cells.push_back(MakeCell(CellParent()));
        BindCell(*cells.front(), 0);
        if (!cells.front()->Owner()->IsActive())
            return std::nullopt;
        Layout::Rebuild(CellParent());
        const float height = grid.CellSize().y > 0 ? grid.CellSize().y : cells.front()->Owner()->Size().y;
        rowPitch = height + grid.Spacing().y;
    }
    rows.pitch = rowPitch;
    return rows;
}

GridView::Span GridView::RowsInView(const Rows& rows) const
{
    // How far the grid's first row lies above the view's top, whatever their pivots; below it, less than 0.
    const SceneObject& view = *Scroller()->View();
    const SceneObject& grid = *CellParent();
    const Mat4 toView = glm::inverse(view.LocalToWorld()) * grid.LocalToWorld();
    const float top = (toView * Vec4(0, grid.LocalRect().Max().y, 0, 1)).y;
    const float scrolled = top - view.LocalRect().Max().y - ownPadding->top;
    const int first = static_cast<int>(std::floor(scrolled / rows.pitch)) - SpareRows;
    const int last = static_cast<int>(std::floor((scrolled + view.Size().y) / rows.pitch)) + SpareRows;
    const int from = std::clamp(first, 0, rows.count);
    return {.first = from, .count = std::max(std::min(last, rows.count - 1) - from + 1, 0)};
}

void GridView::Bind(Span span, const Rows& rows, bool isEveryCellRebound)
{
    const int first = span.first * rows.columns;
    const int wanted = span.count * rows.columns;
    bound = span;

    // A cell whose item stays in view keeps it, so that scrolling rebinds only the cells of the rows that come in.
    std::vector<Ref<ViewCell>> slots(static_cast<std::size_t>(wanted));
    std::deque<Ref<ViewCell>> spare;
    for (const Ref<ViewCell>& cell : cells)
    {
        const int slot = cell->DataIndex() - first;
        const bool keeps = cell->Owner()->IsActive() && slot >= 0 && slot < wanted && !slots[slot];
        if (keeps)
            slots[slot] = cell;
        else
            spare.push_back(cell);
    }
    std::deque<Ref<ViewCell>> ordered;
    int shown = 0;
    for (int slot = 0; slot < wanted; ++slot)
    {
        Ref<ViewCell> cell = slots[slot];
        const bool comesIntoView = !cell;
        if (comesIntoView && spare.empty())
            cell = MakeCell(CellParent());
        else if (comesIntoView)
        {
            cell = spare.front();
            spare.pop_front();
        }
        shown += comesIntoView || isEveryCellRebound ? (BindCell(*cell, first + slot) ? 1 : 0) : 1;
        ordered.push_back(cell);
    }
    // The cells beyond the rows in view are parked, past the items.
    for (const Ref<ViewCell>& cell : spare)
    {
        if (cell->Owner()->IsActive() || isEveryCellRebound)
            BindCell(*cell, ItemCount());
        ordered.push_back(cell);
    }
    cells = std::move(ordered);
    KeepDisplayOrder();

    // The rows above and below those bound are padding, so that the grid keeps the height of all of them, and so the
    // place of whatever lies below it.
    const int rowsShown = (shown + rows.columns - 1) / rows.columns;
    Insets padding = *ownPadding;
    padding.top += static_cast<float>(span.first) * rows.pitch;
    padding.bottom += static_cast<float>(std::max(rows.count - span.first - rowsShown, 0)) * rows.pitch;
    // Without a row there is no last row to go without the spacing after it.
    if (rowsShown == 0 && rows.count > 0)
        padding.bottom -= Grid()->Spacing().y;
    const Insets& now = Grid()->Padding();
    if (now.top != padding.top || now.bottom != padding.bottom)
        Grid()->EditOptions().padding = padding;
}

void GridView::KeepDisplayOrder()
{
    // The grid lays its children out in their order, which must be that of the cells' items.
    int previous = -1;
    const bool isInOrder = std::ranges::all_of(cells, [&previous](const Ref<ViewCell>& cell) {
        const int index = cell->Owner()->SiblingIndex();
        return std::exchange(previous, index) < index;
    });
    if (!isInOrder)
        for (const Ref<ViewCell>& cell : cells)
            cell->Owner()->SetAsLastSibling();
}

void GridView::Recycle()
{
    if (cells.empty())
        return;
    const std::optional<Rows> rows = MeasureRows();
    if (!rows)
        return;
    if (const Span span = RowsInView(*rows); span != bound)
        Bind(span, *rows, /*isEveryCellRebound=*/false);
}

}

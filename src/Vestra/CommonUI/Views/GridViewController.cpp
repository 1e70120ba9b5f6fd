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
        if (const Ref<ScrollRect> scroll = object->GetComponent<ScrollRect>())
            return scroll->content == CellParent() ? scroll : Ref<ScrollRect>();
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
    if (Scroller())
    {
        Listen();
        if (const std::optional<Rows> rows = MeasureRows())
            BindFrom(FirstRowShown(*rows) * rows->columns, *rows);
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

int GridView::FirstRowShown(const Rows& rows) const
{
    // How far the grid's top lies above the view's, whatever its pivot.
    const SceneObject& view = *Scroller()->View();
    const SceneObject& grid = *CellParent();
    const Mat4 toView = glm::inverse(view.LocalToWorld()) * grid.LocalToWorld();
    const float top = (toView * Vec4(0, grid.LocalRect().Max().y, 0, 1)).y;
    const float scrolled = top - view.LocalRect().Max().y - ownPadding->top;
    const int first = static_cast<int>(std::floor(scrolled / rows.pitch)) - SpareRows;
    return std::clamp(first, 0, std::max(rows.count - 1, 0));
}

void GridView::BindFrom(int first, const Rows& rows)
{
    const float viewHeight = Scroller()->View()->Size().y;
    const int rowsMade = static_cast<int>(std::ceil(viewHeight / rows.pitch)) + 1 + 2 * SpareRows;
    const auto wanted = static_cast<std::size_t>(rowsMade * rows.columns);
    while (cells.size() < wanted)
        cells.push_back(MakeCell(CellParent()));
    firstIndex = first;
    int shown = 0;
    for (std::size_t slot = 0; slot < cells.size(); ++slot)
        shown += BindCell(*cells[slot], first + static_cast<int>(slot)) ? 1 : 0;

    // The rows above and below those made are padding, so that the content keeps the height of all of them.
    const int firstRow = first / rows.columns;
    const int rowsShown = (shown + rows.columns - 1) / rows.columns;
    Insets padding = *ownPadding;
    padding.top += static_cast<float>(firstRow) * rows.pitch;
    padding.bottom += static_cast<float>(std::max(rows.count - firstRow - rowsShown, 0)) * rows.pitch;
    const Insets& now = Grid()->Padding();
    if (now.top != padding.top || now.bottom != padding.bottom)
        Grid()->EditOptions().padding = padding;
}

void GridView::Recycle()
{
    if (cells.empty())
        return;
    const std::optional<Rows> rows = MeasureRows();
    if (!rows)
        return;
    const int first = FirstRowShown(*rows) * rows->columns;
    if (first != firstIndex)
        BindFrom(first, *rows);
}

}

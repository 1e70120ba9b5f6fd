/*
 * Shows a long list through a chain of cells whose item indices rise by one from front to back.
 * `UpdateContents` sizes the content and binds the chain; after that, scroll events move the
 * visible band, and `ReuseCells` carries cells from one end of the chain to the other. Heights are
 * measured upwards from the content's top, so later items have lower, negative positions.
 */
#include "Vestra/CommonUI/Views/ListViewController.h"

#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"

namespace Vestra::CommonUI
{

Ref<ScrollRect> ListView::CachedScrollRect()
{
    if (!cachedScrollRect)
    {
        // The scroll rect must sit on this same object, as it is used without a check.
        cachedScrollRect = Owner()->GetComponent<ScrollRect>();
        cachedScrollRect->movementType = ScrollRect::MovementType::Clamped;
    }
    return cachedScrollRect;
}

void ListView::OnStart()
{
    CellViewController::OnStart();
    // A second start adds no second listener.
    if (!scrollListener.IsActive())
        scrollListener = CachedScrollRect()->valueChanged.Add(Bind(this, &ListView::OnScrollPosChanged));
}

float ListView::CellHeightAtIndex(int)
{
    return cellBase->Size().y;
}

void ListView::UpdateVisibleRect()
{
    // Scrolled down by 300 in a view 500 high, with paddings of 20, the band runs from -280 to
    // -820: the visible -300 to -800, widened by 20 at each end.
    const float top = visibleRectPadding.top - CachedScrollRect()->content->AnchoredPosition().y;
    visibleRect = {top, top - Owner()->Size().y - visibleRectPadding.Total(Axis::Vertical)};
}

void ListView::UpdateContentSize()
{
    const int count = ItemCount();
    // Summed as a double, so that rounding does not build up over many items. Three items of 40
    // with spacing 4 and paddings of 10 give 20 + 120 + 8 = 148.
    double height = padding.Total(Axis::Vertical);
    for (int i = 0; i < count; ++i)
        height += CellHeightAtIndex(i) + (i > 0 ? spacingHeight : 0);
    CachedScrollRect()->content->SetHeight(static_cast<float>(height));
}

void ListView::UpdateContents()
{
    // The view's height, and that of a template which fits its content, are the layout's to say.
    if (!Owner()->IsActiveInHierarchy())
        Layout::Rebuild(Owner());
    Layout::Rebuild(cellBase);

    UpdateContentSize();
    UpdateVisibleRect();
    // An existing chain keeps its first item and that item's place, so new data does not move the
    // list. Only an empty one looks for a first slot.
    if (!cells.empty())
        Chain({cells.front()->DataIndex(), cells.front()->Top().y});
    else if (const std::optional<Slot> first = FirstVisibleSlot(true))
    {
        cells.push_back(CreateCellForIndex(first->index));
        cells.back()->SetTop({0, first->top});
    }
    FillVisibleRectWithCells();
}

std::optional<ListView::Slot> ListView::FirstVisibleSlot(bool takesAnyTallItem)
{
    double top = -padding.top;
    for (int i = 0, count = ItemCount(); i < count; ++i)
    {
        const float height = CellHeightAtIndex(i);
        const Slot slot{i, static_cast<float>(top)};
        // An item at least as tall as the band. The first fill accepts one even where it does not
        // touch the band.
        const bool isTall = visibleRect.top - visibleRect.bottom <= height;
        if (visibleRect.Touches(slot.top, slot.top - height) || (takesAnyTallItem && isTall))
            return slot;
        top -= height + spacingHeight;
    }
    return std::nullopt;
}

Ref<ViewCell> ListView::CreateCellForIndex(int index)
{
    const Ref<ViewCell> cell = MakeCell(cellBase->Parent());
    UpdateCellForIndex(*cell, index);
    return cell;
}

void ListView::UpdateCellForIndex(ViewCell& cell, int index)
{
    // The height is asked for only when the bind succeeds.
    if (BindCell(cell, index))
        cell.SetHeight(CellHeightAtIndex(index));
}

void ListView::Chain(Slot slot)
{
    // Walks a copy, so that binding a cell may change `cells` without breaking the loop. Each
    // place depends on the height just given to the cell before: a top of 0, a height of 40 and
    // spacing 4 put the next top at -44.
    for (const Ref<ViewCell>& cell : std::deque(cells))
    {
        UpdateCellForIndex(*cell, slot.index);
        cell->SetTop({0, slot.top});
        slot = SlotAfter(*cell);
    }
}

ListView::Slot ListView::SlotAfter(const ViewCell& cell) const
{
    return {cell.DataIndex() + 1, cell.Bottom().y - spacingHeight};
}

void ListView::PlaceBefore(ViewCell& cell, const ViewCell& next)
{
    // Read first: the two are one and the same in a chain of one.
    const float bottom = next.Top().y + spacingHeight;
    UpdateCellForIndex(cell, next.DataIndex() - 1);
    // Set after the bind, which may change the height: the cell grows upwards from its lower edge.
    cell.SetBottom({0, bottom});
}

void ListView::FillVisibleRectWithCells()
{
    while (!cells.empty())
    {
        const Slot next = SlotAfter(*cells.back());
        // Stops after the last item, or once the next cell would begin below the band.
        if (next.index >= ItemCount() || next.top < visibleRect.bottom)
            return;
        cells.push_back(CreateCellForIndex(next.index));
        cells.back()->SetTop({0, next.top});
    }
}

void ListView::FillAbove()
{
    // Short rows that scroll in at the top can outnumber the tall ones that left at the bottom.
    while (cells.front()->DataIndex() > 0 && cells.front()->Top().y + spacingHeight < visibleRect.top)
    {
        const Ref<ViewCell> cell = MakeCell(cellBase->Parent());
        PlaceBefore(*cell, *cells.front());
        cells.push_front(cell);
    }
}

void ListView::OnScrollPosChanged(Vec2 scrollPos)
{
    UpdateVisibleRect();
    // A falling y means a move towards later items, so 1 takes cells from the front and -1 from
    // the back.
    ReuseCells(scrollPos.y < prevScrollPos.y ? 1 : -1);
    prevScrollPos = scrollPos;
}

void ListView::ReuseCells(int scrollDirection)
{
    if (cells.empty())
        return;

    // After a jump, or when the items under it are gone, the chain is laid anew and not walked past every item.
    const bool isAdrift = !visibleRect.Touches(cells.front()->Top().y, cells.back()->Bottom().y) ||
                          cells.front()->DataIndex() >= ItemCount();
    if (isAdrift)
    {
        // Without an item that touches the band, the chain stays as it is.
        const std::optional<Slot> first = FirstVisibleSlot(false);
        if (!first)
            return;
        Chain(*first);
    }
    else if (scrollDirection > 0)
    {
        // With a lower padding of 30 and the band's top at -300, a cell whose bottom is at -280
        // stays, and one at -260 moves to the back.
        while (cells.front()->Bottom().y > visibleRect.top + std::max(padding.bottom, 0.0f))
        {
            const Ref<ViewCell> cell = cells.front();
            // Read before the pop, because in a chain of one the front cell is also the back one.
            const Slot slot = SlotAfter(*cells.back());
            cells.pop_front();
            cells.push_back(cell);
            UpdateCellForIndex(*cell, slot.index);
            cell->SetTop({0, slot.top});
        }
    }
    else
    {
        while (cells.back()->Top().y < visibleRect.bottom)
        {
            const Ref<ViewCell> cell = cells.back();
            PlaceBefore(*cell, *cells.front());
            cells.pop_back();
            cells.push_front(cell);
        }
    }
    // Items differ in height, so the moved cells may leave a gap at either end.
    FillVisibleRectWithCells();
    FillAbove();
}

}

/*
 * Keeps a list of cell objects copied from one template, and re-measures the view when that list
 * changes. Methods that add, refresh or remove cells end in `OnCellsChanged`, through which
 * `CommonScrollView` rebuilds the content's layout and decides whether scrolling stays on.
 */
#include "Vestra/CommonUI/Views/CommonScrollView.h"

#include "Engine/Core/Stream.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Scrollbar.h"
#include "Vestra/CommonUI/CommonCell.h"

namespace Vestra::CommonUI
{

namespace
{

void Refresh(const Ref<SceneObject>& object)
{
    if (const Ref<CommonCell> cell = object->GetComponent<CommonCell>())
        cell->RefreshCell();
}

void Remove(const Ref<SceneObject>& object)
{
    // Hidden at once, so that the content can be measured without it.
    if (object)
        object->SetActive(false);
    Destroy(object);
}

}

Ref<CommonCell> CellScrollView::AddCell(int num)
{
    if (!cell)
        return {};
    const Ref<SceneObject> copy = Instantiate(cell, content);
    const Ref<CommonCell> added = copy->GetComponent<CommonCell>();
    if (!added)
        return {};
    added->Init(num);
    cellLists.push_back(copy);
    OnCellsChanged();
    return added;
}

void CellScrollView::RefreshCell(int index)
{
    Refresh(cellLists.at(static_cast<std::size_t>(index)));
    OnCellsChanged();
}

void CellScrollView::RefreshCells()
{
    // Walks a copy, so that a cell which adds or removes cells while it refreshes cannot
    // invalidate the loop.
    std::ranges::for_each(std::vector(cellLists), Refresh);
    OnCellsChanged();
}

void CellScrollView::RemoveCell(int index)
{
    // `at` throws for an index outside the list, a negative one included, before anything is
    // erased.
    Remove(cellLists.at(static_cast<std::size_t>(index)));
    cellLists.erase(cellLists.begin() + index);
    OnCellsChanged();
}

void CellScrollView::RemoveAllCell()
{
    std::ranges::for_each(std::exchange(cellLists, {}), Remove);
    OnCellsChanged();
}

void CommonScrollView::OnStart()
{
    ScrollRect::OnStart();
    Layout::Flush();
    SizeAdjust();
    SetScrollViewAvailability();
}

void CommonScrollView::SizeAdjust()
{
    if (!viewport)
        return;
    viewport->SetHeight(Owner()->Size().y - topPosition - bottomPosition);
    // Needs the new height, since it lines up the upper edges. With the view's top at 300, an
    // inset of 50 and the viewport's own top at 260, y becomes -10, which puts that edge at 250.
    viewport->SetLocalY(Owner()->LocalRect().Max().y - topPosition - viewport->LocalRect().Max().y);
}

void CommonScrollView::SetScrollViewAvailability()
{
    if (!disableWhenAllItemsAreVisible)
        return;
    Layout::Rebuild(content);
    // Content exactly as high as the view counts as fitting.
    const bool overflows = View()->Size().y < content->Size().y;
    // What was scrolled away could not be brought back once scrolling is off.
    if (!overflows)
        SetVerticalNormalizedPosition(1);
    SetEnabled(overflows);
    if (verticalScrollbar)
        verticalScrollbar->SetActive(overflows);
}

void CommonScrollViewForTab::OnStart()
{
    ScrollRect::OnStart();
    EveryFrame().First().Subscribe(this, [this] { SizeAdjust(); });
}

void CommonScrollViewForTab::SizeAdjust()
{
    Owner()->SetLocalPosition(Vec3(0));
    if (viewport)
        viewport->SetHeight(Owner()->Size().y);
}

}

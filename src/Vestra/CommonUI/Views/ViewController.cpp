/*
 * Creates, fills, hides and destroys the cells that the views share, and sets the height of views
 * placed by an edge.
 */
#include "Vestra/CommonUI/Views/ViewController.h"

#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutElement.h"

namespace Vestra::CommonUI
{

void EdgedView::SetHeight(float height)
{
    // An object with a layout element that is not stretched asks for its height through that
    // element, and only when the value differs; otherwise the height is set directly.
    LayoutElement* element = LayoutElement::Of(*Owner());
    if (!element || Layout::IsStretched(*Owner(), Axis::Vertical))
        Owner()->SetHeight(height);
    else if (element->FixedSize(Axis::Vertical) != height)
        element->SetPreferredHeight(height);
}

void CellViewController::DestroyCells()
{
    for (const Ref<ViewCell>& cell : std::exchange(cells, {}))
    {
        if (!cell)
            continue;
        // Hidden at once, so that it takes no place among the cells that replace it.
        cell->SetActive(false);
        Destroy(cell->Owner());
    }
}

Ref<ViewCell> CellViewController::MakeCell(Ref<SceneObject> parent) const
{
    const Ref<SceneObject> copy = Instantiate(cellBase, std::move(parent));
    // `OnStart` hides the template, and a copy of a hidden object starts hidden too.
    copy->SetActive(true);
    return copy->GetComponent<ViewCell>();
}

bool CellViewController::BindCell(ViewCell& cell, int index)
{
    const bool exists = index >= 0 && index < ItemCount();
    // The index is stored even when no item has it: with 3 items, a cell given 3 or -1 keeps that
    // number and is hidden.
    cell.SetDataIndex(index);
    cell.SetActive(exists);
    if (exists)
        ShowItem(cell, index);
    return exists;
}

}

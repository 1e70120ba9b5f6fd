#include "Vestra/CommonUI/Views/GridViewController.h"

#include "Engine/UI/LayoutGroups.h"

namespace Vestra::CommonUI
{

Ref<SceneObject> GridView::CellParent() const
{
    const Ref<SceneObject> parent = cellBase->Parent();
    return parent && parent->GetComponent<GridLayoutGroup>() ? parent : Owner();
}

void GridView::UpdateContents()
{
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

}

#pragma once

#include "Engine/UI/ScrollRect.h"

namespace Vestra::CommonUI
{

class CommonCell;

/// A scroll rect with one object for each cell, all copied from one template; none is ever reused.
class CellScrollView : public ScrollRect
{
public:
    /// Empty when there is no template, or it carries no `CommonCell`.
    Ref<CommonCell> AddCell(int num);
    /// By position in the list, whatever number the cell was given.
    void RefreshCell(int index);
    void RefreshCells();
    void RemoveCell(int index);
    void RemoveAllCell();

    /// The template.
    Ref<SceneObject> cell;
    std::vector<Ref<SceneObject>> cellLists;

protected:
    virtual void OnCellsChanged() {}
};

/// Fits its viewport between two insets, and can stop scrolling while everything fits.
class CommonScrollView : public CellScrollView
{
public:
    /// The viewport's distances from the view's upper and lower edge.
    float topPosition = 0, bottomPosition = 0;
    bool disableWhenAllItemsAreVisible = false;

protected:
    void OnStart() override;
    void OnCellsChanged() override { SetScrollViewAvailability(); }

private:
    void SizeAdjust();
    void SetScrollViewAvailability();
};

/// The lighter form, for the panel of a tab: a frame after its start it centres itself and fits its viewport.
class CommonScrollViewForTab : public CellScrollView
{
protected:
    void OnStart() override;

private:
    void SizeAdjust();
};

}

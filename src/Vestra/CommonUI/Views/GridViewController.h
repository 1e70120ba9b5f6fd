#pragma once

#include "Vestra/CommonUI/Views/ViewController.h"

namespace Vestra::CommonUI
{

class Badge;

/// One cell for each item, arranged by a grid layout. Screens derive from `GridViewController`.
class GridView : public CellViewController
{
protected:
    /// The first fill fixes the number of cells: later ones hide those left over, and add none.
    void UpdateContents();

private:
    Ref<SceneObject> CellParent() const;
};

template <class T>
class GridViewController;

template <class T>
class GridViewCell : public ViewCell
{
public:
    using Item = T;

    virtual void UpdateContent(const T& itemData) = 0;

    /// For subclasses; the layout sets them.
    Ref<GridViewController<T>> viewController;
    Ref<Badge> badge;
};

template <class T>
class GridViewController : public ItemCellView<GridView, GridViewCell, T>
{
};

/// A grid that keeps its items itself, and starts with new cells when they outnumber the old.
template <class T>
class DataGridView : public GridViewController<T>
{
public:
    const std::vector<T>& Data() const { return data; }

    void SetData(std::vector<T> items)
    {
        data = std::move(items);
        if (data.size() > this->cells.size())
            this->DestroyCells();
        this->UpdateContents();
    }

protected:
    const std::vector<T>& GetData() override { return data; }

    std::vector<T> data;
};

}

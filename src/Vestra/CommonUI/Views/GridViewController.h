#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/LayoutTypes.h"
#include "Vestra/CommonUI/Views/ViewController.h"

namespace Engine
{
class GridLayoutGroup;
class ScrollRect;
}

namespace Vestra::CommonUI
{

class Badge;

/// One cell for each item, arranged by a grid layout. Screens derive from `GridViewController`.
class GridView : public CellViewController
{
public:
    /// Makes cells only for the rows that the scroll view which holds it shows, and binds them anew as it scrolls,
    /// so that thousands of items cost little more than their records. The grid may be the scroll view's content or
    /// lie anywhere inside it, beside other grids and labels. Rows are then all as tall as the first, the grid has a
    /// number of columns, and a cell shows whatever its item says: one that leaves the view forgets what was done to
    /// it. Set before the first fill; a grid that no scroll view holds makes a cell for each item.
    bool recyclesRows = false;

    /// Whether it makes cells only for the rows that show.
    bool Recycles() const { return static_cast<bool>(Scroller()); }

protected:
    void OnStart() override;

    /// The first fill fixes the number of cells: later ones hide those left over, and add none. A grid that recycles
    /// its rows follows the items instead.
    void UpdateContents();

private:
    struct Rows
    {
        int columns = 0;
        int count = 0;
        float pitch = 0;
    };

    /// The rows that have cells: those that touch the view, and the spare ones beside them.
    struct Span
    {
        int first = 0;
        int count = 0;

        bool operator==(const Span&) const = default;
    };

    Ref<SceneObject> CellParent() const;
    Ref<GridLayoutGroup> Grid() const;
    /// The scroll rect whose content is or holds the grid, when the grid recycles.
    Ref<ScrollRect> Scroller() const;
    void Listen();
    std::optional<Rows> MeasureRows();
    Span RowsInView(const Rows& rows) const;
    void Recycle();
    /// Binds the rows of the span; scrolling rebinds only the cells that take an item newly in view.
    void Bind(Span span, const Rows& rows, bool isEveryCellRebound);
    void KeepDisplayOrder();

    Subscription scrollListener;
    std::optional<Insets> ownPadding;
    Span bound;
    float rowPitch = 0;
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

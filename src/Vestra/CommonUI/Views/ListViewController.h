#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/LayoutTypes.h"
#include "Vestra/CommonUI/Views/ViewController.h"

namespace Engine
{
class ScrollRect;
}

namespace Vestra::CommonUI
{

class ICommonUIManager;

/// A vertical list that keeps only the cells which its scroll rect shows, and binds them anew as it scrolls.
/// The template is anchored to the top of the scroll rect's content. Screens derive from `ListViewController`.
class ListView : public CellViewController
{
public:
    /// The one on its own object, which is clamped when it is first looked up.
    Ref<ScrollRect> CachedScrollRect();
    void OnScrollPosChanged(Vec2 scrollPos);

    /// Above the first cell and below the last.
    Insets padding;
    float spacingHeight = 4;
    /// How far above and below the view cells are kept.
    Insets visibleRectPadding;

protected:
    void OnStart() override;

    /// The template's, unless overridden. Asked for every item on each update, so it must be cheap.
    virtual float CellHeightAtIndex(int index);

    /// For the first fill, and whenever the items have changed.
    void UpdateContents();
    void UpdateContentSize();

    Inject<ICommonUIManager> commonUIManager;

private:
    /// Measured from the content's top edge, upwards.
    struct Band
    {
        float top = 0, bottom = 0;

        bool Touches(float cellTop, float cellBottom) const { return cellBottom <= top && cellTop >= bottom; }
    };

    struct Slot
    {
        int index;
        float top;
    };

    void UpdateVisibleRect();
    std::optional<Slot> FirstVisibleSlot(bool takesAnyTallItem);
    Ref<ViewCell> CreateCellForIndex(int index);
    void UpdateCellForIndex(ViewCell& cell, int index);
    void Chain(Slot first);
    Slot SlotAfter(const ViewCell& cell) const;
    void PlaceBefore(ViewCell& cell, const ViewCell& next);
    void FillVisibleRectWithCells();
    void FillAbove();
    void ReuseCells(int scrollDirection);

    Ref<ScrollRect> cachedScrollRect;
    Subscription scrollListener;
    Band visibleRect;
    Vec2 prevScrollPos{0};
};

template <class T>
class ListViewController;

template <class T>
class ListViewCell : public ViewCell
{
public:
    using Item = T;

    /// Runs before the cell has its final height and place.
    virtual void UpdateContent(const T& itemData) = 0;

    /// For subclasses; the layout sets it.
    Ref<ListViewController<T>> viewController;
};

template <class T>
class ListViewController : public ItemCellView<ListView, ListViewCell, T>
{
};

/// A list that keeps its items itself.
template <class T>
class DataListView : public ListViewController<T>
{
public:
    const std::vector<T>& Data() const { return data; }

    /// Stays where it is scrolled to.
    void SetData(std::vector<T> items)
    {
        data = std::move(items);
        this->UpdateContents();
    }

protected:
    const std::vector<T>& GetData() override { return data; }

    std::vector<T> data;
};

}

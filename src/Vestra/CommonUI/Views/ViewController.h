#pragma once

#include "Engine/Core/SceneObject.h"

#include <deque>

namespace Vestra::CommonUI
{

class LanguageManager;

/// The base of the list, grid, paging and tab views, and of their cells.
class ViewController : public Component
{
protected:
    Inject<LanguageManager> languageManager;
};

/// A view that is placed by its upper or lower edge, in the coordinates of its anchored position.
class EdgedView : public ViewController
{
public:
    float Height() const { return Owner()->Size().y; }
    /// It holds whatever the content would like.
    void SetHeight(float height);

    Vec2 Top() const { return Owner()->AnchoredPosition() + Vec2(0, Owner()->LocalRect().Max().y); }
    void SetTop(Vec2 top) { Owner()->SetAnchoredPosition(top - Vec2(0, Owner()->LocalRect().Max().y)); }
    Vec2 Bottom() const { return Owner()->AnchoredPosition() + Vec2(0, Owner()->LocalRect().y); }
    void SetBottom(Vec2 bottom) { Owner()->SetAnchoredPosition(bottom - Vec2(0, Owner()->LocalRect().y)); }
};

/// Shows one item of a list, grid or paging view.
class ViewCell : public EdgedView
{
public:
    /// A parked cell's lies outside the items.
    int DataIndex() const { return dataIndex; }
    void SetDataIndex(int index) { dataIndex = index; }

private:
    int dataIndex = 0;
};

/// A view whose cells are copies of a template. It knows nothing of the type of its items.
class CellViewController : public ViewController
{
public:
    /// The cells, as the type that the template carries.
    template <class Cell>
    std::vector<Ref<Cell>> CellsAs() const
    {
        std::vector<Ref<Cell>> typed;
        for (const Ref<ViewCell>& cell : cells)
            typed.push_back(cell.As<Cell>());
        return typed;
    }

    /// Those that show an item now, as the type that the template carries: a hidden cell shows none.
    template <class Cell>
    std::vector<Ref<Cell>> ShownCellsAs() const
    {
        std::vector<Ref<Cell>> shown;
        for (const Ref<ViewCell>& cell : cells)
            if (cell && cell->Owner()->IsActive())
                shown.push_back(cell.As<Cell>());
        return shown;
    }

    /// Destroys the cells and forgets them; the next update makes new ones.
    void DestroyCells();

    /// A child of the object that the cells go into.
    Ref<SceneObject> cellBase;
    /// In display order, those shown with consecutive indices.
    std::deque<Ref<ViewCell>> cells;

protected:
    /// Subclasses that override a hook call this one.
    void OnStart() override { cellBase->SetActive(false); }

    virtual int ItemCount() = 0;
    virtual void ShowItem(ViewCell& cell, int index) = 0;

    /// A shown copy of the template, which is not among `cells` yet.
    Ref<ViewCell> MakeCell(Ref<SceneObject> parent) const;
    /// Shows that item in the cell; hides the cell, and gives false, when there is no such item.
    bool BindCell(ViewCell& cell, int index);
};

/// A view of `Base` whose cells show items of type T, each through its `Cell<T>::UpdateContent`.
template <class Base, template <class> class Cell, class T>
class ItemCellView : public Base
{
public:
    using Item = T;

protected:
    /// Called on every scroll step: give a list that is kept, not one made for the call.
    virtual const std::vector<T>& GetData() = 0;

private:
    int ItemCount() final { return static_cast<int>(GetData().size()); }
    void ShowItem(ViewCell& cell, int index) final
    {
        dynamic_cast<Cell<T>&>(cell).UpdateContent(GetData()[static_cast<std::size_t>(index)]);
    }
};

}

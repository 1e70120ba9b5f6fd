#pragma once

// Lists and grids of data. Each takes the layout function of its cell:
//
//     Theme::List(ItemCellLayout).Into(c.list)              // c.list is a Ref<DataListView<Item>>
//     Theme::List<ItemListController>(ItemCellLayout)       // a subclass of your own
//     Theme::List(c, ItemCellLayout)                        // inside that subclass's own layout function

#include "App/CommonUI/Theme/Theme.h"
#include "Vestra/CommonUI/Views/GridViewController.h"
#include "Vestra/CommonUI/Views/ListViewController.h"

namespace App
{
using Vestra::CommonUI::DataGridView;
using Vestra::CommonUI::DataListView;
using Vestra::CommonUI::GridViewCell;
using Vestra::CommonUI::GridViewController;
using Vestra::CommonUI::ListViewCell;
using Vestra::CommonUI::ListViewController;
}

namespace App::CommonUI::Theme
{

struct ListOptions
{
    float spacing = Space::S;
    Insets padding{0, Space::S};
};

struct CellGridOptions
{
    /// With 0, as many as fit.
    int columns = 4;
    /// Without one, the columns share the width and a row is as tall as its cells.
    Vec2 cellSize{0};
    float spacing = Space::S;
    Insets padding{0, Space::S};
    /// When clear it is as tall as its rows, to lie in something else that scrolls.
    bool scrolls = true;
};

/// What the builders below share, for a cell that is already built.
Node ListAround(Vestra::CommonUI::ListView& list, const Node& cell, const ListOptions& options = {});
Node GridAround(Vestra::CommonUI::GridView& grid, const Node& cell, const CellGridOptions& options = {});

/// A scrolling list that keeps only its visible cells. It grows, unless it is given a height.
/// Cells are as wide as the list, and all as tall as their layout is before it is filled.
template <class Cell>
Node List(ListViewController<typename Cell::Item>& list, Node (*cellLayout)(Cell&), const ListOptions& options = {})
{
    const Node cell = Build(cellLayout);
    cell.Get<Cell>()->viewController = &list;
    return ListAround(list, cell, options);
}

template <class Controller = void, class Cell>
Node List(Node (*cellLayout)(Cell&), const ListOptions& options = {})
{
    using View = std::conditional_t<std::is_void_v<Controller>, DataListView<typename Cell::Item>, Controller>;
    return Build<View>([&](View& list) { return List(list, cellLayout, options); });
}

/// A grid with one cell for each item. One that scrolls grows, as a list does.
template <class Cell>
Node CellGrid(GridViewController<typename Cell::Item>& grid, Node (*cellLayout)(Cell&),
              const CellGridOptions& options = {})
{
    const Node cell = Build(cellLayout);
    cell.Get<Cell>()->viewController = &grid;
    return GridAround(grid, cell, options);
}

template <class Controller = void, class Cell>
Node CellGrid(Node (*cellLayout)(Cell&), const CellGridOptions& options = {})
{
    using View = std::conditional_t<std::is_void_v<Controller>, DataGridView<typename Cell::Item>, Controller>;
    return Build<View>([&](View& grid) { return CellGrid(grid, cellLayout, options); });
}

}

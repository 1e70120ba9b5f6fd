#pragma once

// Views with pages, and their tab bars, dots and buttons. `Into` finds each part of a result by its type.

#include "App/CommonUI/Theme/Theme.h"
#include "Vestra/CommonUI/Views/CommonScrollView.h"
#include "Vestra/CommonUI/Views/PageChangeButtonContainer.h"
#include "Vestra/CommonUI/Views/PageFooterContainerController.h"
#include "Vestra/CommonUI/Views/PageScrollViewController.h"
#include "Vestra/CommonUI/Views/PagingViewController.h"
#include "Vestra/CommonUI/Views/TabViewController.h"

namespace App
{
using Vestra::CommonUI::AbstractPagingData;
using Vestra::CommonUI::PagingViewCell;
using Vestra::CommonUI::PagingViewController;
}

namespace App::CommonUI::Theme
{

/// A `TabContainerController`; `Init` makes its tabs.
Node TabBar();
/// A `PageFooterContainerController`; `Init` makes its dots.
Node PageDots();
/// A `PageChangeButtonContainer`: two arrows round "2 / 5".
Node PageButtons();
/// A `SwipeArrowController`: two swaying arrows, to lie over the sides of what is swiped.
Node SwipeArrows();

struct StripOptions
{
    bool arrows = true;
    /// Its owner adds the pages to its `content` and then calls `Create` (or the pager's `CreateTab`).
    bool isSelfInit = false;
};

/// A `CommonPageScrollView` of pages that each fill it. It grows, unless it is given a height.
Node PageStrip(const std::vector<Node>& pages = {}, const StripOptions& options = {});

struct PagerOptions
{
    /// The keys of the tabs' titles; without any there is no tab bar.
    std::vector<std::string> tabs;
    bool arrows = false;
    bool dots = false;
    bool pageButtons = false;
    bool swipes = true;
    bool isSelfInit = false;
};

/// A `PageScrollViewController`: a `PageStrip` with a tab bar above it and dots or buttons below.
/// Its pages are never doubled, so a slot that points into one always points at what the player sees.
Node Pager(const PagerOptions& options, const std::vector<Node>& pages = {});

/// A `PageScrollViewArrowTabController`: pages that `PageButtons` switch at once.
Node ArrowPager(const std::vector<Node>& pages = {});

/// The arrows and counter of a paging view, for a layout that places them itself.
Node PagingControls(Vestra::CommonUI::PagingView& view);
/// The room that a paging view's pages fill.
Node PagingArea(Vestra::CommonUI::PagingView& view, const Node& page);

/// A `PagingViewController` subclass, with its controls below the pages.
template <class Controller, class Page>
Node PagedView(Node (*pageLayout)(Page&))
{
    return Build<Controller>([&](Controller& view) {
        return Column({.spacing = Space::S}, PagingArea(view, Build(pageLayout)), PagingControls(view)).Grow();
    });
}

/// The layout of a `TabView`: the header at its place among `count`, and the panel below. Stack them.
Node TabPage(Vestra::CommonUI::TabViewBase& view, int index, int count, std::string_view key, const Node& panel);

/// The layout of a `CommonScrollView` or `CommonScrollViewForTab`: a column for copies of `cell`.
Node CellScroller(Vestra::CommonUI::CellScrollView& view, const Node& cell);

}

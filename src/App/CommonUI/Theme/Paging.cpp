/*
 * Builds the paging views: strips and pagers of fixed pages, their tabs, dots, arrows and page
 * buttons, and parts for views that fill themselves from data. The public functions mostly pass a
 * private layout function to Build, which supplies the component that the layout fills with
 * references. Pager puts a strip in a column with whichever controls its options ask for, while
 * ArrowPager has a scroll view of its own and only page buttons.
 */
#include "App/CommonUI/Theme/Paging.h"

#include "Engine/Animation/Animator.h"
#include "Vestra/CommonUI/Views/CommonPageScrollViewForTab.h"
#include "Vestra/CommonUI/Views/PageScrollViewArrowTabController.h"
#include "Vestra/CommonUI/Views/SwipeArrowController.h"

namespace App::CommonUI::Theme
{

using Vestra::CommonUI::CommonPageScrollViewForTab;
using Vestra::CommonUI::PageFooterIconController;
using Vestra::CommonUI::PageScrollViewArrowTabController;
using Vestra::CommonUI::SwipeArrowController;

namespace
{

// Both the cell size of the dots and the window size given to their container, so the two stay
// equal.
constexpr float DotCell = 30;
constexpr float CounterWidth = 150;
constexpr float SlideSeconds = 0.45f;

/// A rectangle that pages fill, and whose size owes nothing to them.
Node PageHolder(const std::vector<Node>& pages)
{
    const Node holder;
    for (const Node& page : pages)
        holder->AddChild(page.Fill());
    return holder;
}

Node Counter()
{
    return Value({}, {.align = TextAnchor::MiddleCenter});
}

Node BetweenArrows(const Node& middle, Ref<CommonButton>& left, Ref<CommonButton>& right)
{
    // The middle has a fixed width, so the arrows stay in place when the number between them gets
    // longer or shorter.
    return Row({.spacing = Space::S, .justify = Justify::Center}, ArrowButton(Edge::Left).Into(left),
               middle.Width(CounterWidth), ArrowButton(Edge::Right).Into(right));
}

Node TabBarLayout(TabContainerController& c)
{
    // Kept in a variable because the bar takes its height from it; that is the 76 set in Tab.
    const Node tab = Tab();
    return Grid({.align = Align::Start})
        .Height(tab->Size().y)
        .Template(c.leftTab, tab)
        .Template(c.middleTab, Tab())
        .Template(c.rightTab, Tab());
}

Node DotLayout(PageFooterIconController& c)
{
    // Of a fixed size, so that lighting it lays out only the dot and not the page around it.
    return Stack(Picture("common_dot_off").Into(c.offIconImage), Picture("common_dot_on").Hidden().Into(c.onIconImage))
        .Size(DotCell);
}

Node DotsLayout(PageFooterContainerController& c)
{
    c.windowSize = DotCell;
    return Grid({.cellSize = Vec2(DotCell)}).Height(DotCell).Template(c.positionIcon, Build(DotLayout));
}

Node PageButtonsLayout(PageChangeButtonContainer& c)
{
    return BetweenArrows(Counter().Into(c.pageText), c.prevPageButton, c.nextPageButton);
}

Node SwipeArrowsLayout(SwipeArrowController& c)
{
    // The clip name joins the parameter name and the value, ending in "=false" or "=true". When
    // not idle, the arrows move 8 units outwards by 0.7 seconds and are back at 1.4, in a loop.
    // The idle clip dims them to 0.35 and holds both offsets at 0, so arrows caught in mid-sway
    // return to their places.
    const auto state = [](bool isIdle, float alpha, float sway) {
        constexpr float Seconds = 1.4f;
        return Clip(fmt::format("{}={}", SwipeArrowController::ArrowTypeParameter, isIdle), Seconds)
            .Track("", Property::Alpha, {{0, alpha}})
            .Track("Previous", Property::OffsetX, {{0, 0}, {Seconds / 2, -sway}, {Seconds, 0}})
            .Track("Next", Property::OffsetX, {{0, 0}, {Seconds / 2, sway}, {Seconds, 0}});
    };
    return Stack(ArrowButton(Edge::Left).Anchor(Corner::Left).Into(c.leftArrow),
                 ArrowButton(Edge::Right).Anchor(Corner::Right).Into(c.rightArrow))
        .Fill()
        .Alpha(1)
        .With<Animator>(
            [&](Animator& animator) { animator.Add(state(false, 1, 8).Loop()).Add(state(true, 0.35f, 0)); });
}

Node StripLayout(CommonPageScrollView& c, const std::vector<Node>& pages, const StripOptions& options)
{
    c.scrollTimer = SlideSeconds;
    c.isSelfInit = options.isSelfInit;
    const Node view = Stack(Stack(PageHolder(pages).Into(c.content)).Clip());
    // Without this option the two arrow references are not set here.
    if (options.arrows)
    {
        view.Add(ArrowButton(Edge::Left).Anchor(Corner::Left).Into(c.leftArrow),
                 ArrowButton(Edge::Right).Anchor(Corner::Right).Into(c.rightArrow));
    }
    return view;
}

Node PagerLayout(PageScrollViewController& c, const PagerOptions& options, const std::vector<Node>& pages)
{
    // PageStrip wraps the scroll view in a Stack as its only child, which is what Child(0) relies
    // on. Anything placed before it there would break this lookup.
    const Node strip = PageStrip(pages, {.arrows = options.arrows, .isSelfInit = options.isSelfInit});
    // By its place, not its type: a page may hold a strip of its own.
    c.commonPageScrollView = strip->Child(0)->GetComponent<CommonPageScrollView>();
    c.commonPageScrollView->isDuplicate = false;
    // The controller and the scroll view must share one content node, the holder of the pages.
    c.content = c.commonPageScrollView->content;
    c.tabTitles = options.tabs;
    c.tabTotalWidth = 0;
    c.isScrollEnable = options.swipes;

    const Node column = Column({.spacing = Space::S});
    // The column runs from top to bottom: tabs, strip, dots, page buttons. The references of parts
    // that are left out are not set here.
    if (!options.tabs.empty())
        column.Add(TabBar().Into(c.tabContainerController));
    column.Add(strip);
    if (options.dots)
        column.Add(PageDots().Into(c.pageFooterContainerController));
    if (options.pageButtons)
        column.Add(PageButtons().Into(c.pageChangeButtonContainer));
    return column.Grow();
}

Node ArrowPagerLayout(PageScrollViewArrowTabController& c, const std::vector<Node>& pages)
{
    c.isNotAdjust = true;
    // With stores the new component in the reference, so it must run before the next line uses it.
    // As in PagerLayout, both components get the same content node.
    const Node view = Stack(PageHolder(pages).Into(c.content)).With(c.commonPageScrollViewForTab);
    c.commonPageScrollViewForTab->content = c.content;
    return Column({.spacing = Space::S}, view.Grow(), PageButtons().Into(c.pageChangeButtonContainer)).Grow();
}

}

Node TabBar()
{
    return Build(TabBarLayout).Name("Tabs");
}

Node PageDots()
{
    return Build(DotsLayout);
}

Node PageButtons()
{
    return Build(PageButtonsLayout);
}

Node SwipeArrows()
{
    return Build(SwipeArrowsLayout);
}

Node PageStrip(const std::vector<Node>& pages, const StripOptions& options)
{
    // The view takes the width of its pages from its parent.
    return Stack(Build(StripLayout, pages, options)).Grow();
}

Node Pager(const PagerOptions& options, const std::vector<Node>& pages)
{
    return Build(PagerLayout, options, pages);
}

Node ArrowPager(const std::vector<Node>& pages)
{
    return Build(ArrowPagerLayout, pages);
}

Node PagingControls(Vestra::CommonUI::PagingView& view)
{
    const Node slash = Counter();
    // Made with the same counter style as the numbers, so that all three match; its text is fixed.
    slash.Get<Text>()->SetText("/");
    const Node counter = Row({.spacing = Space::S, .justify = Justify::Center}, Counter().Into(view.numerator), slash,
                             Counter().Into(view.denominator));
    return BetweenArrows(counter, view.leftArrowButton, view.rightArrowButton);
}

Node PagingArea(Vestra::CommonUI::PagingView& view, const Node& page)
{
    // The page is a hidden template kept in cellBase, not a page to show as it is.
    return PageHolder({page.Hidden().Into(view.cellBase)}).Grow();
}

Node TabPage(Vestra::CommonUI::TabViewBase& view, int index, int count, std::string_view key, const Node& panel)
{
    const Node header = Tab(key).Dock(Edge::Top).Into(view.tab);
    // Relies on Tab having already set the label and the badge on its button.
    const Ref<CommonButton> button = header.Get<CommonButton>();
    view.tabTitle = button->buttonText;
    view.badge = button->badge;
    // Each tab takes an equal share of the width: with a count of 4, index 1 runs from 0.25 to
    // 0.5. The count must not be 0, and index counts from 0.
    const float share = 1.0f / static_cast<float>(count), left = share * static_cast<float>(index);
    // Comes after Dock, because it narrows the docked header to its share. Both vertical anchors
    // are 1, which keeps it at the top edge.
    header->SetAnchors({left, 1}, {left + share, 1});
    // The panel starts below the header, so its top inset is the header's height.
    return Stack(panel.Fill({0, header->Size().y, 0, 0}).Into(view.content), header);
}

Node CellScroller(Vestra::CommonUI::CellScrollView& view, const Node& cell)
{
    // The cell is registered as a template in view.cell, and the column spaces the cells.
    return ScrollView(view, Column({.spacing = Space::S, .padding = {0, Space::S}}))
        .Add(ScrollbarOf(view))
        .Template(view.cell, cell)
        .Grow();
}

}

/*
 * Shows paging widgets in a test scene, works them with taps and drags, and checks which page,
 * tab, dot, text and button state results. The tests share a fixture: ShowPages puts a widget in a
 * 600 by 600 column and keeps it in root, TapOn looks up its target under root, and ShownPage lets
 * time pass before it reads positions. The steps within a test build on each other, since each
 * drag or tap starts from the page the last one left. Small subclasses of the paging and tab
 * controllers record the data and clicks they receive.
 */
#include "App/CommonUI/Theme/Paging.h"
#include "Engine/UI/Scrollbar.h"
#include "Support/ThemeTest.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/CommonCell.h"
#include "Vestra/CommonUI/CommonText.h"
#include "Vestra/CommonUI/Views/PageScrollViewArrowTabController.h"
#include "Vestra/CommonUI/Views/SwipeArrowController.h"

using namespace App;
using testing::ElementsAre;
namespace Views = Vestra::CommonUI;

namespace
{

// Drags start at this point, and ShownPage compares the centre of each page with its x.
constexpr Vec2 Middle{375, 667};

// Names run on from 'A', so a count of 3 gives A, B and C, and 0 gives an empty list. One-letter
// names keep the joined text of ShownPage readable.
std::vector<Node> Pages(int count)
{
    std::vector<Node> pages;
    for (int i = 0; i < count; ++i)
        pages.push_back(Node().Name(std::string(1, static_cast<char>('A' + i))));
    return pages;
}

struct WordPage : PagingViewCell<std::string>
{
    void UpdateContent(const std::string& itemData) override { word = itemData; }

    std::string word;
};

Node WordPageLayout(WordPage&)
{
    return Node();
}

struct WordPaging : PagingViewController<std::string>
{
    // The count is taken from pagingData because words has been moved from by then. ReloadContents
    // comes last so that it works with the new data and the new count.
    void Load(std::vector<std::string> words)
    {
        pagingData = std::move(words);
        SetPageCount(static_cast<int>(pagingData.size()));
        ReloadContents();
    }
};

struct Tabs : Views::TabViewController<int>
{
    void OnClickTab(int index) override
    {
        TabViewController::OnClickTab(index);
        clicked.push_back(index);
    }

    using TabViewController::OnSelectTab;
    // An index is added after the base handler has run, in the order of the clicks.
    std::vector<int> clicked;
};

class PagingTest : public ThemeTest
{
protected:
    void ShowPages(const Node& node) { root = Show(Column(node).Size(600, 600)); }
    void TapOn(std::string_view name) { Tap(root->FindDescendant(name)); }

    /// Once everything has come to rest: the names of the pages that lie in the middle of the view.
    std::string ShownPage(const Ref<SceneObject>& content)
    {
        // A slide may still be running after a tap or drag. Each call therefore moves the clock
        // on, and a test of something in mid-slide has to look before calling this.
        StepSeconds(0.6f);
        // Stays empty if no page is in the middle, and holds several letters if active pages
        // overlap there, so either case fails a comparison with one name.
        std::string names;
        for (const Ref<SceneObject>& page : content->Children())
            names += page->IsActive() && std::abs(CenterOf(*page).x - Middle.x) < 1 ? page->Name() : "";
        return names;
    }

    // Has to be set, by ShowPages or directly, before TapOn is used.
    Ref<SceneObject> root;
};

}

TEST_F(PagingTest, AStripTurnsPastTheSwipeLimitAndWrapsRound)
{
    Ref<CommonPageScrollView> view;
    ShowPages(Theme::PageStrip(Pages(3)).Into(view));
    // A drag of exactly 50 stays on A, while 51 turns to B. From C, the last page, the next turn
    // leads to A, and a drag the other way leads from A back to C.
    const std::pair<float, std::string> drags[] = {{-50, "A"}, {-51, "B"}, {-200, "C"}, {-200, "A"}, {200, "C"}};
    for (const auto& [distance, page] : drags)
    {
        Drag(Middle, {distance, 0});
        EXPECT_EQ(ShownPage(view->content), page) << distance;
    }

    // The slide from C to A is caught after two frames, when the content is already off its
    // resting place. The tap on Next then falls within the slide and must not add a turn, or B
    // would be shown.
    view->SetPage(0, true);
    Step(2);
    EXPECT_LT(view->content->LocalPosition().x, 0);
    TapOn("Next");
    EXPECT_EQ(ShownPage(view->content), "A");

    // The pointer is still held here. It has moved 900, but the content follows by no more than
    // 600, the width of one page.
    Press(Middle);
    MoveTo(Middle + Vec2(900, 0));
    EXPECT_EQ(view->content->LocalPosition().x, 600);
}

TEST_F(PagingTest, TwoPagesAreDoubledAndOneStandsStill)
{
    Ref<CommonPageScrollView> view;
    ShowPages(Theme::PageStrip(Pages(2)).Into(view));
    EXPECT_EQ(view->MaxPageCount(), 4);
    // The strip holds four pages, yet PageIndex stays within the two given ones: going back from 0
    // leads to 1, then 0, then 1. ShownPage is called first so that the slide is over when the
    // index is read.
    for (const int expected : {1, 0, 1})
    {
        TapOn("Previous");
        EXPECT_EQ(ShownPage(view->content), view->GetClonePageObject()->Name());
        EXPECT_EQ(view->PageIndex(), expected);
    }

    // Removes the first strip at once, so that the drag at Middle meets only the new one.
    DestroyImmediate(root);
    ShowPages(Theme::PageStrip(Pages(1)).Into(view));
    // A distance of 200 turned the page in a strip of three; with a single page it changes
    // nothing.
    Drag(Middle, {-200, 0});
    EXPECT_EQ(ShownPage(view->content), "A");
    EXPECT_FALSE(view->leftArrow->IsActive());
}

TEST_F(PagingTest, APagerKeepsItsPartsInStep)
{
    Ref<PageScrollViewController> pager;
    ShowPages(Theme::Pager({.tabs = {"YES", "NO", "OK"}, .dots = true, .pageButtons = true}, Pages(3)).Into(pager));
    // Puts the page, tabs, dots and page text into one string, so that a part that lags behind
    // shows up. "B -T-.o. 2 / 3" means page B, the second tab selected, the second dot lit.
    // ShownPage has to come first, as the other parts are read once the slide has ended.
    const auto state = [&] {
        std::string text = ShownPage(pager->content) + ' ';
        for (const auto& tab : pager->tabContainerController->GetTabs())
            text += tab->IsSelected() ? 'T' : '-';
        for (const auto& dot : pager->pageFooterContainerController->Icons())
            text += dot->onIconImage->IsActive() ? 'o' : '.';
        return text + ' ' + pager->pageChangeButtonContainer->pageText->GetText();
    };
    EXPECT_EQ(state(), "A T--o.. 1 / 3");
    // Unlike the strip, the pager has no way back from its first page.
    EXPECT_FALSE(pager->pageChangeButtonContainer->prevPageButton->Interactable());

    // Tabs are found by their index counted from zero, so "2" is the tab OK and leads to page C.
    TapOn("2");
    TapOn("1");
    EXPECT_EQ(state(), "C --T..o 3 / 3") << "a tab picked during the slide is undone";
    Drag(Middle, {200, 0});
    EXPECT_EQ(state(), "B -T-.o. 2 / 3");
    TapOn("Previous");
    EXPECT_EQ(state(), "A T--o.. 1 / 3");
}

TEST_F(PagingTest, APagerWithFewerThanTwoPagesHidesItsBars)
{
    for (const int count : {0, 1})
    {
        Ref<PageScrollViewController> pager;
        ShowPages(Theme::Pager({.tabs = {"YES"}, .dots = true, .pageButtons = true}, Pages(count)).Into(pager));
        // With a count of 0 there is no page behind index 0, and both calls must still return
        // normally while the bars are hidden.
        pager->SelectTab(0, true);
        pager->tabContainerController->ResetTabTextColor(0);
        Step(2);
        EXPECT_FALSE(pager->tabContainerController->Owner()->IsActive());
        EXPECT_FALSE(pager->pageFooterContainerController->Owner()->IsActive());
        // Even without pages the text does not fall to zero.
        EXPECT_EQ(pager->pageChangeButtonContainer->pageText->GetText(), "1 / 1");
    }
}

TEST_F(PagingTest, ATabBarLiesWhereItIsTold)
{
    using Position = TabContainerController::TabPositionType;
    // The bar is 600 wide in a view of 750, which leaves 150 to spare: all of it lies to the left
    // for Right, half of it for Center, none for Left. Two tabs share the 600, so the second
    // starts 300 further on, at 450 for Right.
    for (const auto& [position, left] :
         {std::pair{Position::Right, 150.0f}, {Position::Center, 75}, {Position::Left, 0}})
    {
        Ref<TabContainerController> bar;
        Show(Column(Theme::TabBar().Into(bar)));
        bar->Init(2, 0, 600, position);
        Step();
        EXPECT_EQ(PlaceOf(*bar->GetTabs()[1]->Owner()).x, left + 300);
    }
}

TEST_F(PagingTest, ARunOfLitDotsIsCutAtTheEnd)
{
    Ref<PageFooterContainerController> dots;
    Show(Theme::PageDots().Into(dots));
    dots->Init(5, 0, 3);
    const auto lit = [&] {
        std::vector<bool> shown;
        for (const auto& dot : dots->Icons())
            shown.push_back(dot->onIconImage->IsActive());
        return shown;
    };
    // Index 8 is past the five dots. The lit run begins at dot 3, which equals 8 modulo 5, and its
    // third dot would be number 5, which does not exist, so two remain.
    dots->index = 8;
    Step();
    EXPECT_THAT(lit(), ElementsAre(false, false, false, true, true));

    // Dots that have stood still for a while follow the next page in its frame.
    Step(3);
    dots->index = 1;
    Step();
    EXPECT_THAT(lit(), ElementsAre(false, true, true, true, false));
}

TEST_F(PagingTest, AnArrowPagerSwitchesAtOnceAndStopsAtItsEnds)
{
    // The nodes are kept because the test later reaches the shown pages, and their parent, through
    // them.
    const std::vector<Node> pages = Pages(2);
    ShowPages(Theme::ArrowPager(pages));
    EXPECT_EQ(ShownPage(pages[0]->Parent()), "A");
    TapOn("Next");
    TapOn("Next");
    EXPECT_EQ(ShownPage(pages[0]->Parent()), "B");
    EXPECT_EQ(pages[1]->Size().y, pages[1]->Parent()->Parent()->Size().y);

    const auto pager = root->GetComponentInChildren<Views::PageScrollViewArrowTabController>();
    const auto buttons = pager->pageChangeButtonContainer;
    for (const Node& page : pages)
        Destroy(page.Get<SceneObject>());
    // The page count is taken anew by Refresh, so it is called after the pages are given up for
    // destruction. No pages reads as "1 / 1", with both buttons off.
    pager->Refresh();
    Step(2);
    EXPECT_EQ(buttons->pageText->GetText(), "1 / 1");
    EXPECT_FALSE(buttons->prevPageButton->Interactable() || buttons->nextPageButton->Interactable());
}

TEST_F(PagingTest, APagingViewCountsItsPagesAndReloadsFromTheFirst)
{
    Ref<WordPaging> view;
    ShowPages(Theme::PagedView<WordPaging>(WordPageLayout).Into(view));
    view->Load({"一", "二"});
    Step();
    TapOn("Next");
    TapOn("Next");
    EXPECT_EQ(ShownPage(view->cellBase->Parent()), "Page1");
    // The two texts are joined: "2" of "2". The second tap on Next came on the last page and
    // changed nothing.
    EXPECT_EQ(view->numerator->GetText() + view->denominator->GetText(), "22");
    EXPECT_FALSE(view->rightArrowButton->Interactable());

    // Loaded while the second page is shown. The view must go back to Page0, since index 1 lies
    // outside the new list, and the first cell must be filled again with the new word.
    view->Load({"三"});
    EXPECT_EQ(ShownPage(view->cellBase->Parent()), "Page0");
    EXPECT_EQ(view->CellsAs<WordPage>().at(0)->word, "三");
    EXPECT_FALSE(view->leftArrowButton->Interactable());
}

TEST_F(PagingTest, ATabViewReportsClicksAndRaisesTheSelectedTab)
{
    const Node node = Build<Tabs>([](Tabs& c) {
        return Stack(Build<Views::TabView<int>>(Theme::TabPage, 0, 2, "YES", Node()).Into(c.tabViews),
                     Build<Views::TabView<int>>(Theme::TabPage, 1, 2, "NO", Node()).Into(c.tabViews));
    });
    ShowPages(node.Grow());
    Tabs& tabs = *node.Get<Tabs>();
    TapOn("YES");
    EXPECT_EQ(tabs.ActiveTabIndex(), 1);
    // Index 2 lies beyond the two tabs: it leaves the active tab at 0 and adds nothing to clicked.
    tabs.OnSelectTab(0);
    tabs.OnSelectTab(2);
    EXPECT_EQ(tabs.ActiveTabIndex(), 0);
    EXPECT_THAT(tabs.clicked, ElementsAre(0, 0));
}

TEST_F(PagingTest, ACellScrollerScrollsOnlyWhileItOverflows)
{
    Ref<Views::CommonScrollView> view;
    const Node node = Build<Views::CommonScrollView>(Theme::CellScroller, Node().Height(200).With<Views::CommonCell>());
    node.Into(view);
    view->disableWhenAllItemsAreVisible = true;
    // The positions are set before the view is shown. They take 30 and 70 from the height of 600,
    // which leaves a viewport of 500.
    view->topPosition = 30;
    view->bottomPosition = 70;
    ShowPages(node);
    EXPECT_EQ(PlaceOf(*view->viewport), (Rect{0, 30, 600, 500}));

    // Cells are 200 high. The check runs with none, one and two cells, at most 400 of the 500, and
    // the third brings them to 600, which turns scrolling on without a further frame.
    for (const int number : {7, 8, 9})
    {
        EXPECT_FALSE(view->IsEnabled());
        view->AddCell(number);
    }
    EXPECT_TRUE(view->IsEnabled() && view->verticalScrollbar->Owner()->IsActive());

    // Scrolled to the end first, so that removing a cell must also bring the content back to 0.
    // Otherwise the two cells left would stay shifted in a view that no longer scrolls.
    view->SetVerticalNormalizedPosition(0);
    view->RemoveCell(0);
    EXPECT_FALSE(view->IsEnabled() || view->verticalScrollbar->Owner()->IsActive());
    EXPECT_EQ(view->content->AnchoredPosition().y, 0);
    EXPECT_EQ(view->cellLists.front()->Name(), "8");
}

TEST_F(PagingTest, IdleSwipeArrowsTakeNoTaps)
{
    Ref<Views::SwipeArrowController> arrows;
    root = Show(Theme::SwipeArrows().Into(arrows));
    int taps = 0;
    arrows->rightArrow->onClick.Add([&] { ++taps; });
    TapOn("Next");
    // The first tap was counted in the mode the arrows start with. The new mode is given a frame
    // to take effect before the second tap, which must leave the count at 1.
    arrows->swipeMode = Views::SwipeArrowController::SwipeArrowMode::None;
    Step();
    TapOn("Next");
    EXPECT_EQ(taps, 1);
}

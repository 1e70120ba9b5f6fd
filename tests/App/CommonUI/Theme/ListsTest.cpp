/*
 * Checks that lists and grids put every visible item in its right place while making and binding
 * few cells. The test cells record what they show and how often they were bound, and the tests
 * compare those records with positions worked out from the row heights, spacing and padding. Most
 * tests load data, step a frame so that the layout settles, scroll, step again and then look at
 * the cells. Recycling is tried both in a grid with a scroll area of its own and in two grids that
 * share one.
 */
#include "App/CommonUI/Theme/Lists.h"
#include "Engine/UI/ScrollRect.h"
#include "Support/ThemeTest.h"

using namespace App;
using testing::ElementsAre;

namespace
{

/// Its item is also the height that `VariedList` gives it.
struct NumberCell : ListViewCell<int>
{
    void UpdateContent(const int& number) override
    {
        shown = number;
        // Counts bindings, so that a test can tell a cell left alone from one filled again with
        // the same number.
        ++updates;
    }

    int shown = -1;
    int updates = 0;
};

// 76 and a padding of 10 above and below make a cell 96 high, the figure the list tests calculate
// with.
Node NumberCellLayout(NumberCell&)
{
    return Column({.padding = 10}, Node().Height(76));
}

struct VariedList : DataListView<int>
{
    float CellHeightAtIndex(int index) override { return static_cast<float>(data.at(index)); }
};

struct Tile : GridViewCell<int>
{
    void UpdateContent(const int& number) override
    {
        shown = number;
        ++updates;
    }

    int shown = -1;
    int updates = 0;
};

Node TileLayout(Tile&)
{
    return Node().Height(100);
}

struct FixedGrid : GridViewController<int>
{
    void Load(std::vector<int> next)
    {
        // The items must be in place before UpdateContents, which reads them back through GetData.
        items = std::move(next);
        UpdateContents();
    }

    const std::vector<int>& GetData() override { return items; }

    std::vector<int> items;
};

struct RecyclingGrid : FixedGrid
{
    // Set in the constructor, so that it already holds at the first Load.
    RecyclingGrid() { recyclesRows = true; }
};

std::vector<int> Numbers(int count)
{
    std::vector<int> numbers(count);
    // Each number equals its own index, so a cell's shown value also tells which item it belongs
    // to.
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

class ListsTest : public ThemeTest
{
protected:
    // Into fills the list member that the helpers below use, so this has to run before them. The
    // 450 here is the view height that they assume.
    void ShowList(const Node& node) { Show(Column(node.Into(list)).Size(400, 450)); }

    void ScrollTo(float position)
    {
        // 1 is the top of the content and 0 its bottom. The step gives the list a frame to bind
        // the rows that came into view.
        list->CachedScrollRect()->SetVerticalNormalizedPosition(position);
        Step();
    }

    /// Every item that lies in the view has a shown cell at its place.
    void ExpectViewCovered(const std::function<float(int)>& heightOf)
    {
        const float scrolled = list->CachedScrollRect()->content->AnchoredPosition().y;
        const auto cells = list->CellsAs<NumberCell>();
        float top = list->padding.top;
        // The increment adds the height of the item just checked and then moves on, so top is
        // where item i begins.
        for (int i = 0; i < std::ssize(list->Data()); top += heightOf(i++) + list->spacingHeight)
        {
            // Items wholly above or below the view are skipped, and those that just touch an edge
            // count as outside.
            if (top + heightOf(i) <= scrolled || top >= scrolled + 450)
                continue;
            // Looked up by data index, since recycled cells need not stand in the order of their
            // items.
            const auto cell = std::ranges::find(cells, i, [](const auto& any) { return any->DataIndex(); });
            ASSERT_NE(cell, cells.end()) << "item " << i << " at " << scrolled;
            EXPECT_TRUE((*cell)->Owner()->IsActive());
            EXPECT_EQ((*cell)->shown, list->Data()[i]);
            // Positions run downwards as negative values, hence -top.
            EXPECT_NEAR((*cell)->Top().y, -top, 0.2f);
        }
    }

    int Updates() const
    {
        int sum = 0;
        for (const auto& cell : list->CellsAs<NumberCell>())
            sum += cell->updates;
        return sum;
    }

    Ref<DataListView<int>> list;
};

}

TEST_F(ListsTest, PlacesItemsOfDifferentHeights)
{
    ShowList(Theme::List<VariedList>(NumberCellLayout, {.spacing = 4, .padding = {0, 10, 0, 6}}));
    list->SetData({});
    EXPECT_TRUE(list->cells.empty());
    // An empty list still keeps its padding: 10 above and 6 below.
    EXPECT_EQ(list->CachedScrollRect()->content->Size().y, 16);

    list->SetData({100, 50, 80});
    Step();
    // 10 + 100 + 4 + 50 + 4 + 80 + 6 = 254: spacing lies between the rows and not after the last.
    EXPECT_EQ(list->CachedScrollRect()->content->Size().y, 254);
    std::vector<Rect> places;
    for (const auto& cell : list->cells)
        places.push_back(PlaceOf(*cell->Owner()));
    EXPECT_THAT(places, ElementsAre(Rect{0, 10, 400, 100}, Rect{0, 114, 400, 50}, Rect{0, 168, 400, 80}));
}

TEST_F(ListsTest, ALongListBindsOnlyWhatComesIntoView)
{
    ShowList(Theme::List(NumberCellLayout));
    list->SetData(Numbers(10000));
    Step();
    Drag({375, 600}, {0, 330});
    // 0.0001 is roughly one row up from the bottom, so the list is tried on a small move as well
    // as on jumps across thousands of rows.
    for (const float position : {0.5f, 0.0f, 0.0001f, 1.0f})
    {
        const int before = Updates();
        ScrollTo(position);
        ExpectViewCovered([](int) { return 96.0f; });
        // At 96 a cell, no more than six can touch a view of 450, so even a long jump may bind no
        // more than six.
        EXPECT_LE(Updates() - before, 6);
    }
    EXPECT_LE(list->cells.size(), 6u);
}

TEST_F(ListsTest, LeavesNoGapWhateverItsRowsAndHowItIsScrolled)
{
    ShowList(Theme::List<VariedList>(NumberCellLayout));
    std::vector<int> heights(20, 30);
    // The first 20 rows keep their 30 and 20 rows of 600 follow. Among the tall rows one or two
    // fill the view, among the short ones about sixteen, so the number of cells has to grow while
    // scrolling.
    heights.resize(40, 600);
    list->SetData(heights);
    const auto heightOf = [this](int i) { return static_cast<float>(list->Data()[i]); };

    // Scrolling with data but no cells must be survived, and the next SetData has to build them
    // again at the position reached.
    list->DestroyCells();
    ScrollTo(0.5f);
    list->SetData(heights);
    // Moves from the middle to the top in steps of half a percent, crossing from the tall rows to
    // the short ones.
    for (int step = 100; step <= 200; ++step)
    {
        ScrollTo(static_cast<float>(step) / 200);
        ExpectViewCovered(heightOf);
    }

    // From the very bottom the data shrinks to 310 of rows, less than the view, so the old scroll
    // position must not leave the list empty.
    ScrollTo(0);
    list->SetData({70, 200, 40});
    Step();
    ExpectViewCovered(heightOf);
}

TEST_F(ListsTest, CanBeFilledWhileHiddenInACopy)
{
    // The original stays hidden and is never filled. The copy gets its data while inactive and has
    // to show it once activated.
    const Node original = Column(Theme::List(NumberCellLayout)).Size(400, 450).Hidden();
    const auto copy = Instantiate(original.Get<SceneObject>(), canvas);
    list = copy->GetComponentInChildren<DataListView<int>>();
    list->SetData(Numbers(50));
    copy->SetActive(true);
    Step();
    ExpectViewCovered([](int) { return 96.0f; });
    // A cell must refer to the copied list, not to the one it was copied from.
    EXPECT_EQ(list->CellsAs<NumberCell>().front()->viewController.Get(), list.Get());
}

TEST_F(ListsTest, AGridKeepsTheCellsOfItsFirstFill)
{
    Ref<FixedGrid> grid;
    Show(Theme::CellGrid<FixedGrid>(TileLayout, {.columns = 2, .spacing = 0, .padding = 0}).Size(400).Into(grid));
    const auto shown = [&] {
        std::vector<int> numbers;
        // -1 stands for a cell that exists but is switched off.
        for (const auto& tile : grid->CellsAs<Tile>())
            numbers.push_back(tile->Owner()->IsActive() ? tile->shown : -1);
        return numbers;
    };
    grid->Load({1, 2, 3});
    Step();
    // With two columns the third tile opens the second row: x 0, y 100, and half of 400 wide.
    EXPECT_EQ(PlaceOf(*grid->cells[2]->Owner()), (Rect{0, 100, 200, 100}));
    grid->Load({4});
    // Cells without an item are switched off and kept, so the next load can use them again.
    EXPECT_THAT(shown(), ElementsAre(4, -1, -1));
    grid->Load({5, 6, 7, 8});
    // The first load made three cells, so the fourth item gets none.
    EXPECT_THAT(shown(), ElementsAre(5, 6, 7));
}

// Thousands of items cost little more than their records: only the rows in view have cells, each at its item's place,
// and the content keeps the height of all of them.
TEST_F(ListsTest, AGridThatRecyclesMakesOnlyTheRowsInView)
{
    Ref<RecyclingGrid> grid;
    Show(Column(Theme::CellGrid<RecyclingGrid>(TileLayout, {.columns = 4, .spacing = 10, .padding = {0, 20, 0, 30}})
                    .Into(grid))
             .Size(400, 450));
    grid->Load(Numbers(10'000));
    Step();
    const auto scroll = grid->Owner()->GetComponentInChildren<Engine::ScrollRect>();
    ASSERT_TRUE(grid->Recycles());
    // 10,000 items in four columns are 2,500 rows of 100 with 10 between them; with the padding of
    // 20 and 30 that makes 275,040.
    EXPECT_NEAR(scroll->content->Size().y, 20 + 2'500 * 110 - 10 + 30, 0.5f);
    for (const float position : {1.0f, 0.5f, 0.0f, 0.75f})
    {
        scroll->SetVerticalNormalizedPosition(position);
        Step();
        Step();
        EXPECT_LE(grid->cells.size(), 4u * 8);
        const float scrolled = scroll->content->AnchoredPosition().y;
        // The cast drops the fraction towards zero, so at the very top -20 / 110 gives row 0 and
        // not -1.
        for (int row = static_cast<int>((scrolled - 20) / 110); row * 110 + 20 < scrolled + 450 && row < 2'500; ++row)
        {
            // The second tile of the row; its number is also its item index.
            const int item = row * 4 + 1;
            const auto tiles = grid->CellsAs<Tile>();
            const auto tile = std::ranges::find(tiles, item, [](const auto& any) { return any->shown; });
            ASSERT_NE(tile, tiles.end()) << "item " << item << " at " << position;
            EXPECT_TRUE((*tile)->Owner()->IsActive());
            // In the content's own coordinates, from its top.
            EXPECT_NEAR(PlaceOf(*(*tile)->Owner()).y, 20 + row * 110.0f, 0.5f) << "item " << item;
        }
    }
}

// A row that stays in view keeps its cells as they were: scrolling by a row binds the cells of one row anew, each at
// its item's place.
TEST_F(ListsTest, ScrollingARecyclingGridBindsOnlyTheRowsThatComeIntoView)
{
    Ref<RecyclingGrid> grid;
    Show(Column(Theme::CellGrid<RecyclingGrid>(TileLayout, {.columns = 4, .spacing = 10, .padding = {}}))
             .Size(400, 450)
             .Into(grid));
    grid->Load(Numbers(10'000));
    Step();
    const auto scroll = grid->Owner()->GetComponentInChildren<Engine::ScrollRect>();
    const auto updates = [&] {
        int sum = 0;
        for (const auto& tile : grid->CellsAs<Tile>())
            sum += tile->updates;
        return sum;
    };
    const float range = scroll->content->Size().y - 450;
    for (const int row : {1, 2, 3, 2, 1})
    {
        const int before = updates();
        // Stops 5 below the row's top edge. Neighbouring stops are 110 apart, so a single row of
        // four tiles enters at each, whether the move is down or up.
        scroll->SetVerticalNormalizedPosition(1 - (row * 110.0f + 5) / range);
        Step();
        EXPECT_EQ(updates() - before, 4) << "at row " << row;
        // Four columns share 400 less three gaps of 10, which makes them 92.5 wide and 102.5
        // apart. Tile 6 therefore lies at x 2 * 102.5 = 205 and y 1 * 110, the row coming from
        // whole-number division.
        for (const auto& tile : grid->CellsAs<Tile>())
            if (tile->Owner()->IsActive())
                EXPECT_EQ(PlaceOf(*tile->Owner()),
                          (Rect{tile->shown % 4 * 102.5f, tile->shown / 4 * 110.0f, 92.5f, 100}))
                    << "item " << tile->shown << " at row " << row;
    }
}

// Grids with labels between them in one scrolling content, as a draw's groups by rarity: each makes cells only for its
// rows in view, binds them as they scroll by, and keeps the height of all its rows, so that the next lies where it did.
TEST_F(ListsTest, GridsInOneScrollingContentEachMakeOnlyTheirRowsInView)
{
    constexpr int Rows = 250;
    std::array<Ref<RecyclingGrid>, 2> grids;
    const auto group = [](Ref<RecyclingGrid>& grid) {
        // With scrolls off the grid makes no scroll area of its own and has to find its visible
        // rows from the one around it.
        const Theme::CellGridOptions layout{.columns = 4, .spacing = 10, .padding = {}, .scrolls = false};
        return Column({.spacing = 0}, Node().Height(60), Theme::CellGrid<RecyclingGrid>(TileLayout, layout).Into(grid));
    };
    Show(Column(Theme::ScrollArea(Column({.spacing = 0}, group(grids[0]), group(grids[1]))).Grow()).Size(400, 450));
    for (const auto& grid : grids)
        grid->Load(Numbers(Rows * 4));
    Step();
    const auto scroll = canvas->GetComponentInChildren<Engine::ScrollRect>();
    // Both ends, the second label in view with the rows on either side, and back.
    for (const float position : {1.0f, 0.75f, 0.5f, 0.0f, 0.5f, 1.0f})
    {
        scroll->SetVerticalNormalizedPosition(position);
        Step();
        Step();
        const Rect view = scroll->View()->WorldBounds();
        // World size of one layout unit, which turns the world distance below back into the units
        // of the row heights.
        const float unit = view.height / scroll->View()->Size().y;
        long shown = 0;
        for (const auto& grid : grids)
        {
            ASSERT_TRUE(grid->Recycles());
            EXPECT_NEAR(grid->Owner()->Size().y, Rows * 110 - 10, 0.5f) << "at " << position;
            // The six rows that may touch the view, and a spare above and below.
            EXPECT_LE(grid->cells.size(), 4u * (6 + 2)) << "at " << position;
            // Counts active cells over both grids, since spare ones may exist but be switched off.
            shown += std::ranges::count_if(grid->cells, [](const auto& cell) { return cell->Owner()->IsActive(); });
            // From the grid's top, down.
            const float viewTop = (grid->Owner()->WorldBounds().Max().y - view.Max().y) / unit;
            const auto tiles = grid->CellsAs<Tile>();
            for (int row = 0; row < Rows; ++row)
            {
                // viewTop is negative while the view begins above this grid and exceeds its height
                // once the view has passed it; then every row is skipped and nothing is asked of
                // the grid.
                if (row * 110 + 100 <= viewTop || row * 110 >= viewTop + 450)
                    continue;
                const auto tile = std::ranges::find_if(
                    tiles, [&](const auto& any) { return any->Owner()->IsActive() && any->shown == row * 4; });
                ASSERT_NE(tile, tiles.end()) << "row " << row << " at " << position;
                EXPECT_NEAR(PlaceOf(*(*tile)->Owner()).y, row * 110.0f, 0.5f) << "row " << row << " at " << position;
            }
        }
        // Both grids share one view, so together they may show its six rows and two spares each:
        // 40 cells, not the 64 that the two limits above would add up to.
        EXPECT_LE(shown, 4 * (6 + 2 * 2)) << "at " << position;
    }
}

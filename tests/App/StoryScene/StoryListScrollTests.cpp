/*
 * Lays out columns of cells 200 high in a view 600 high, asks GetNormalizedPos where to scroll for
 * a given cell, and measures where the cell then stands. Position 1 is the top of the list and 0
 * its end.
 */
#include "App/CommonUI/Theme/Theme.h"
#include "App/StoryScene/StoryList/StoryListControllerBase.h"
#include "Engine/UI/ScrollRect.h"
#include "Support/ThemeTest.h"

using namespace App;

using StoryListScroll = ThemeTest;

TEST_F(StoryListScroll, ACentredChapterStandsInTheMiddleOfTheView)
{
    std::vector<Ref<SceneObject>> cells;
    Ref<ScrollRect> scroll;
    const Node column = Column();
    for (int i = 0; i < 10; ++i)
        column.Add(Node().Height(200).Into(cells));
    Show(Theme::ScrollArea(column).Size(750, 600).Into(scroll));

    // The first and last can come no further than the ends; those between stand in the middle.
    const std::pair<int, float> cases[]{{0, 1}, {9, 0}, {4, -1}, {6, -1}};
    // An expected -1 means that no exact position is given and the centres are compared instead.
    // Ten cells make 2000, which leaves 1400 to scroll. Cell 4 has its centre at 900, so it needs
    // 600 of those, a position of about 0.57.
    for (const auto& [index, expected] : cases)
    {
        const float position = StoryScene::GetNormalizedPos(*scroll, *cells[index]);
        if (expected >= 0)
            EXPECT_FLOAT_EQ(position, expected) << index;
        scroll->SetVerticalNormalizedPosition(position);
        Step();
        if (expected < 0)
            EXPECT_NEAR(CenterOf(*cells[index]).y, CenterOf(*scroll->View()).y, 1) << index;
    }
}

TEST_F(StoryListScroll, AListThatJustFitsItsViewDoesNotScroll)
{
    std::vector<Ref<SceneObject>> cells;
    Ref<ScrollRect> scroll;
    const Node column = Column();
    for (int i = 0; i < 3; ++i)
        column.Add(Node().Height(200).Into(cells));
    Show(Theme::ScrollArea(column).Size(750, 600).Into(scroll));
    // Three cells of 200 fill the 600 exactly, so the distance to scroll is 0. Dividing by it
    // would give no number, and the comparison with 0 would fail.
    EXPECT_EQ(StoryScene::GetNormalizedPos(*scroll, *cells[2]), 0);
}

/*
 * Feeds numbers to the chapter progress gauge and the love point gauge, then reads back toggle
 * indexes, fill amounts and text.
 */
#include "App/CommonUI/StoryWidgets/LovePointGauge.h"
#include "App/CommonUI/StoryWidgets/StoryProgress.h"
#include "App/CommonUI/Theme/Theme.h"
#include "Support/ThemeTest.h"

using namespace App;

using StoryGauges = ThemeTest;

TEST_F(StoryGauges, ThePointersShowHowFarAChapterIsRead)
{
    // The digits are the pointers' looks: inactive, active, current, and the same three with a love mission.
    const std::tuple<int, bool, std::vector<int>, const char*, float> cases[]{
        {3, false, {}, "11200", 0.5f}, {3, true, {}, "11100", 0.5f}, {3, false, {1, 3, 4}, "41530", 0.5f},
        {6, false, {}, "11111", 1},    {0, false, {}, "00000", 0},   {-1, false, {}, "00000", 0},
    };
    const Node node = StoryProgressGauge::Make();
    const auto gauge = node.Get<StoryProgressGauge>();
    // One gauge serves all the cases in turn, so each call must also undo the last: the mission
    // looks of "41530" have to be gone in the "11111" that follows.
    for (const auto& [progression, isSelectingRoute, missions, expected, fill] : cases)
    {
        // Missions count pointers from 1 and add 3 to the look. With progression 3 and missions 1,
        // 3 and 4, "11200" becomes "41530". The fill of 0.5 is two of the four gaps between five
        // pointers.
        gauge->SetCurrentPosition(progression, isSelectingRoute, missions);
        std::string looks;
        for (const auto& pointer : gauge->pointerImageList)
            looks += std::to_string(pointer->pointerToggle->Index());
        EXPECT_EQ(looks, expected);
        EXPECT_FLOAT_EQ(gauge->progressGaugeImage->FillAmount(), fill);
    }
}

TEST_F(StoryGauges, LovePointsAboveTheMaximumDoNotCountTowardsTheSum)
{
    const Node node = LovePointGauge::Make();
    const auto gauge = node.Get<LovePointGauge>();
    // 26 is cut to the maximum of 20 before 5 is added, which gives 25 and not 31. The bar shows 5
    // of 20.
    gauge->ShowLovePoint(26, 5, 20);
    EXPECT_EQ(gauge->totalPointText->GetText(), "25");
    EXPECT_FLOAT_EQ(gauge->barLovingImage->FillAmount(), 0.25f);
}

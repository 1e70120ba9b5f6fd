#include "App/CollectEventTouch/TouchGameRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using App::CollectEventTouch::NextShownQt;
using App::CollectEventTouch::TouchCountInfo;
using App::CollectEventTouch::TouchGameCollectItemData;

TEST(TouchGameRules, TheRemainingTouchesFollowTheStageAndThisPlay)
{
    TouchCountInfo counts;
    // Five touches in the event so far, two of them in this stage of four.
    counts.Initialize(5, 2, 4);
    EXPECT_EQ(counts.NumRequiredTouches(), 2);
    counts.AddCount(1);
    EXPECT_EQ(counts.NumRequiredTouches(), 1);
    EXPECT_EQ(counts.TotalTouchCount(), 6);
    EXPECT_EQ(counts.StageTouchCount(), 3);
    // A refused touch is taken back.
    counts.AddCount(-1);
    EXPECT_EQ(counts.NumRequiredTouches(), 2);
    // A new stage starts its own count, the play's goes on.
    counts.AddCount(2);
    counts.Initialize(7, 0, 3);
    EXPECT_EQ(counts.NumTouchesThisPlay, 2);
    EXPECT_EQ(counts.NumRequiredTouches(), 3);
}

TEST(TouchGameRules, HeldItemsGiveWholeTouchesAndTheBulkUseWantsTwo)
{
    struct Case
    {
        int unitCost, held, capable;
        bool canTouch, canBulk;
    };
    const Case cases[] = {
        {10, 19, 1, true, false}, {10, 20, 2, true, true}, {10, 9, 0, false, false},
        {1, 0, 0, false, false},  {0, 50, 0, true, true},  {-1, 3, -3, true, true},
    };
    for (const Case& each : cases)
    {
        TouchGameCollectItemData items(each.unitCost);
        items.Qt = each.held;
        EXPECT_EQ(items.CapableCount(), each.capable) << each.unitCost << " " << each.held;
        EXPECT_EQ(items.CanTouch(), each.canTouch) << each.unitCost << " " << each.held;
        EXPECT_EQ(items.CanPushUseButton(), each.canBulk) << each.unitCost << " " << each.held;
    }
    TouchGameCollectItemData items(5);
    items.Qt = 30;
    items.Consume(items.GetRequiredForTouch(3));
    EXPECT_EQ(items.Qt, 15);
    EXPECT_EQ(items.ConsumeQt, 15);
}

TEST(TouchGameRules, TheCounterFallsSixteenATickAndRisesAtOnce)
{
    struct Case
    {
        int from, to;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {100, 60, {84, 68, 60}}, {60, 100, {100}}, {-1, 42, {42}}, // The first value.
        {17, 0, {1, 0}},         {5, 5, {5}},
    };
    for (const Case& each : cases)
    {
        std::vector<int> shown;
        int value = each.from;
        do
        {
            value = NextShownQt(value, each.to, 16);
            shown.push_back(value);
        } while (value != each.to);
        EXPECT_EQ(shown, each.shown) << each.from << " to " << each.to;
    }
}

}

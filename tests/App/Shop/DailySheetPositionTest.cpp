/*
 * Checks how the daily bonus count is turned into a sheet, today's panel and the days left until
 * the next sheet, using a subscription status built by hand.
 */
#include "App/Shop/SubscriptionShop/DailySheetPosition.h"

#include <gtest/gtest.h>

using App::Common::Api::SubscriptionStatus;
using App::Shop::SubscriptionShop::DailySheetPosition;

namespace
{

/// Sheets of seven panels numbered through all of them.
SubscriptionStatus Sheets(int sheets, int loopSheetNo, int bonusCount)
{
    SubscriptionStatus status;
    status.daily.loop_sheet_no = loopSheetNo;
    status.daily.bonus_count = bonusCount;
    // The number runs on from sheet to sheet, so sheet 2 holds panels 8 to 14. The expected values
    // of today depend on this.
    int number = 0;
    for (int sheet = 1; sheet <= sheets; ++sheet)
    {
        auto& added = status.daily.sheet.emplace_back();
        added.sheet_no = sheet;
        for (int panel = 0; panel < 7; ++panel)
            added.panels.push_back({.no = ++number, .present_item_cd = "gems_10"});
    }
    return status;
}

}

TEST(DailySheetPositionTest, FollowsTheSheetsAndThenTheLoopSheet)
{
    struct Case
    {
        int loopSheetNo;
        int bonusCount;
        int sheet;
        int today;
        bool isLoop;
        int daysToNext;
    };
    // Three sheets make 21 panels. A count of 23 is two past them, so with loop sheet 2 today is
    // that sheet's second panel, number 9.
    for (const Case& c : {Case{3, 0, 1, 0, false, 8},
                          {3, 1, 1, 1, false, 7},
                          {3, 7, 1, 7, false, 1},
                          {3, 8, 2, 8, false, 7},
                          {3, 21, 3, 21, true, 1},
                          {3, 22, 3, 15, true, 7},
                          {3, 42, 3, 21, true, 1},
                          // Past all sheets with a loop sheet that is not the last: today is on the loop sheet.
                          {2, 42, 2, 14, true, 1},
                          {2, 23, 2, 9, true, 6}})
    {
        const DailySheetPosition position = DailySheetPosition::Of(Sheets(3, c.loopSheetNo, c.bonusCount));
        EXPECT_EQ(position.currentSheetNo, c.sheet) << c.bonusCount;
        EXPECT_EQ(position.todayPanelNo, c.today) << c.bonusCount;
        EXPECT_EQ(position.isLoopSheet, c.isLoop) << c.bonusCount;
        // The days are compared only off the loop sheet, so that column has no effect in the loop
        // rows.
        if (!c.isLoop)
            EXPECT_EQ(position.daysToNextSheet, c.daysToNext) << c.bonusCount;
    }
}

TEST(DailySheetPositionTest, SheetsWithoutPanelsHaveNoToday)
{
    SubscriptionStatus status;
    status.daily.bonus_count = 5;
    // Without sheets a count of 5 finds no panel, which is reported as 0.
    EXPECT_EQ(DailySheetPosition::Of(status).todayPanelNo, 0);
    EXPECT_EQ(DailySheetPosition::Of(status).currentSheetNo, 1);
}

/*
 * Works out from the number of bonuses received where the subscriber stands in the daily sheets.
 * Without sheets or panels just the sheet number is filled in.
 */
#include "App/Shop/SubscriptionShop/DailySheetPosition.h"

#include <algorithm>

namespace App::Shop::SubscriptionShop
{

DailySheetPosition DailySheetPosition::Of(const Api::SubscriptionStatus& status)
{
    const auto& daily = status.daily;
    DailySheetPosition position{.currentSheetNo = status.GetCurrentSheetNo()};
    if (daily.sheet.empty() || daily.sheet.front().panels.empty())
        return position;

    // The first sheet's length stands for all sheets.
    const auto panels = static_cast<int>(daily.sheet.front().panels.size());
    const int total = panels * static_cast<int>(daily.sheet.size());
    const int count = daily.bonus_count;
    // With 7 panels, bonus 14 leaves 0 and so means place 7.
    position.positionInSheet = count % panels;
    if (position.positionInSheet == 0 && count > 0)
        position.positionInSheet = panels;

    if (count > total)
    {
        // With 3 sheets of 7, bonus 23 is place 2 of the loop sheet.
        const auto loop =
            std::ranges::find(daily.sheet, daily.loop_sheet_no, &Api::SubscriptionStatus::Daily::Sheet::sheet_no);
        if (loop != daily.sheet.end() && position.positionInSheet <= std::ssize(loop->panels))
            position.todayPanelNo = loop->panels[position.positionInSheet - 1].no;
    }
    else
        position.todayPanelNo = count;

    position.isLoopSheet = position.currentSheetNo == daily.loop_sheet_no;
    position.daysToNextSheet = panels - position.positionInSheet + 1;
    return position;
}

}

#pragma once

#include "App/Common/Api/Response/LoginBonus.h"

namespace App::Shop::SubscriptionShop
{

namespace Api = Common::Api;

/// Where the subscriber's daily bonuses have got to.
struct DailySheetPosition
{
    /// 1-based.
    int currentSheetNo = 1;
    /// 1-based place in the sheet of the last bonus; 0 before the first.
    int positionInSheet = 0;
    /// The `no` of the panel received today; 0 for none.
    int todayPanelNo = 0;
    /// The current sheet is the one that repeats.
    bool isLoopSheet = false;
    /// Logins until the next sheet starts.
    int daysToNextSheet = 0;

    /// Past all sheets the bonuses go round the loop sheet, whichever sheet that is.
    static DailySheetPosition Of(const Api::SubscriptionStatus& status);
};

}

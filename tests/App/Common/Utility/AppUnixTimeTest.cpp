#include "App/Common/Utility/AppUnixTime.h"

#include "Support/ThemeTest.h"

namespace App::Common::Utility
{

using AppUnixTimeTest = ThemeTest;

TEST_F(AppUnixTimeTest, LastLoginCountsBegunHoursAndFiveMinuteSteps)
{
    constexpr std::int64_t Now = 1'700'000'000;
    // The fraction of the device's second is cut away.
    runtime->clock.wallClock = [] { return Now + 0.75; };
    constexpr std::int64_t Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;
    const std::pair<std::int64_t, const char*> cases[] = {
        {30, "1分鐘內"},
        {5 * Minute + 59, "1分鐘內"},
        {6 * Minute, "10分鐘內"},
        {10 * Minute, "10分鐘內"},
        {10 * Minute + 1, "15分鐘內"},
        {Hour - 1, "60分鐘內"},
        {Hour, "1小時內"},
        {Hour + 1, "2小時內"},
        {23 * Hour + 59 * Minute, "24小時內"},
        {Day, "1天前"},
        {200 * Day, "90天前"},
        {-10 * Minute, "1分鐘內"},
    };
    for (const auto& [ago, text] : cases)
        EXPECT_EQ(AppUnixTime::GetLastLoginTime(Now - ago), text) << ago << " seconds ago";
}

}

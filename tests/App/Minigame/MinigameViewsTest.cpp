/*
 * Steps the result view through its delay and count-up, and checks that it starts at the total
 * before the gain and stops on the exact new total.
 */
#include "App/Common/UI/UI.h"
#include "App/Minigame/MinigameResultViews.h"
#include "Support/ThemeTest.h"

namespace App::Minigame
{
namespace
{

using MinigameViews = ThemeTest;

TEST_F(MinigameViews, GoldBeyondWhatAFloatHoldsCountsUpToItsExactSum)
{
    Ref<UserStatusValueView> view;
    Show(Build<UserStatusValueView>([](UserStatusValueView& value) {
             return Theme::Value().Into(value.valueText);
         }).Into(view));
    // Odd sums above 2^24 are where a float count would end one off.
    constexpr std::int64_t gain = 16'777'217, after = 40'000'001 + gain;
    view->Setup({}, after, gain);
    EXPECT_EQ(view->ShownValue(), after - gain);
    StepSeconds(view->gainDelayTime + view->finishTime / 2);
    EXPECT_GT(view->ShownValue(), after - gain);
    // The next step overshoots the end by half the finish time, so the value must stop there.
    EXPECT_LT(view->ShownValue(), after);
    StepSeconds(view->finishTime);
    EXPECT_EQ(view->ShownValue(), after);
}

}
}

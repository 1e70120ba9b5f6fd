/*
 * Checks how many counts the purchase picker offers from what the player can afford, what the
 * limit leaves and what one purchase allows.
 */
#include "App/Shop/Combinedsale/CombinedsalePurchaseController.h"

#include <gtest/gtest.h>

using App::Shop::CombinedsalePurchaseController;

TEST(SetPurchaseCountTest, ThePickerOffersWhatTheBalanceTheLimitAndOnePurchaseAllow)
{
    // The smallest bound wins, with a ceiling of 30. The amount left matters only with hasLimit.
    // Nothing affordable or a negative rest still offers one, but an allowance of 0 offers none.
    struct Case
    {
        std::int64_t affordable;
        std::int64_t left;
        std::int64_t oneTime;
        bool hasLimit;
        std::size_t offered;
    };
    // 300 gems a set.
    for (const Case& c : {Case{3, 0, 10, false, 3},
                          {333, 0, 10, false, 10},
                          {333, 0, 99, false, 30},
                          {5, 2, 5, true, 2},
                          {5, 1, 5, true, 1},
                          {0, 0, 10, false, 1},
                          {1, 5, 10, true, 1},
                          {100, 5, 0, false, 0},
                          {100, -3, 10, true, 1}})
    {
        const auto labels = CombinedsalePurchaseController::CountLabels(c.affordable, c.left, c.oneTime, c.hasLimit);
        EXPECT_EQ(labels.size(), c.offered) << c.affordable << " " << c.left << " " << c.oneTime;
        if (!labels.empty())
            EXPECT_EQ(labels.back(), std::to_string(c.offered));
    }
}

/*
 * Checks which of two static layouts a banner count selects, comparing addresses because PivotOf
 * returns a reference to one of them and not a copy.
 */
#include "App/Shop/MyBirthdayCombinedsale/MyBirthdayCombinedsaleTopSceneController.h"

#include <gtest/gtest.h>

using App::Shop::MyBirthdayCombinedsale::MyBirthdayCombinedsaleTopSceneController;

TEST(BirthdaySaleTopTest, UpToFourBannersAreCentredAndMoreStartAtTheTopClearOfTheScrollbar)
{
    using Top = MyBirthdayCombinedsaleTopSceneController;
    for (const std::size_t count : {0, 1, 4})
        EXPECT_EQ(&Top::PivotOf(count), &Top::CenterCellPivot) << count;
    for (const std::size_t count : {5, 12})
    {
        EXPECT_EQ(&Top::PivotOf(count), &Top::UpperCellPivot) << count;
        EXPECT_EQ(Top::PivotOf(count).rightMargin, 16);
    }
}

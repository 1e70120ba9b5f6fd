/*
 * Pushes the saturating arithmetic and casts to the ends of their types, then checks that
 * TimeSpan, which counts milliseconds, inherits the same limits. Results that do not fit must stop
 * at the nearest end, since signed overflow is undefined in C++.
 */
#include "Engine/Core/Math.h"
#include "Engine/Data/TimeSpan.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min(), Max = std::numeric_limits<std::int64_t>::max();

TEST(SaturatingTest, StopsAtTheEndsOfTheType)
{
    struct Case
    {
        std::int64_t a, b, sum, difference, product;
    };
    // Each row serves three operations on the same pair. Min times -1 gives Max because the
    // positive of Min is one more than the type holds; Max plus Min fits and is exactly -1; -2
    // minus Max falls one below Min and stops there.
    for (const auto& [a, b, sum, difference, product] : {Case{2, 3, 5, -1, 6},
                                                         {Max, 1, Max, Max - 1, Max},
                                                         {Min, -1, Min, Min + 1, Max},
                                                         {Min, 1, Min + 1, Min, Min},
                                                         {Max, Max, Max, 0, Max},
                                                         {Min, Min, Min, 0, Max},
                                                         {Max, Min, -1, Max, Min},
                                                         {0, Min, Min, Max, 0},
                                                         {-2, Max, Max - 2, Min, Min}})
    {
        EXPECT_EQ(SaturatingAdd(a, b), sum) << a << " + " << b;
        EXPECT_EQ(SaturatingSubtract(a, b), difference) << a << " - " << b;
        EXPECT_EQ(SaturatingMultiply(a, b), product) << a << " * " << b;
    }
    // Unsigned types end at 0, so 2 - 3 must not wrap to a huge number.
    EXPECT_EQ(SaturatingSubtract(2u, 3u), 0u);
    EXPECT_EQ(SaturatingCast<int>(Max), std::numeric_limits<int>::max());
    EXPECT_EQ(SaturatingCast<int>(Min), std::numeric_limits<int>::min());
    EXPECT_EQ(SaturatingCast<int>(-5L), -5);
    EXPECT_EQ(SaturatingCast<std::uint32_t>(-5), 0u);
}

TEST(SaturatingTest, TimeSpansFarApartNeitherWrapNorBreakTheirText)
{
    EXPECT_EQ((TimeSpan{Max} + TimeSpan{1}).totalMilliseconds, Max);
    EXPECT_EQ((TimeSpan{Min} - TimeSpan{1}).totalMilliseconds, Min);
    EXPECT_EQ((TimeSpan{Min} - TimeSpan{Max}).totalMilliseconds, Min);
    // Max milliseconds are about 107 billion days, too many for an int.
    EXPECT_EQ(TimeSpan{Max}.Days(), std::numeric_limits<int>::max());
    // Min has no positive counterpart, so text made by negating the value first would overflow.
    EXPECT_EQ(TimeSpan{Min}.ToString().front(), '-');
}

}

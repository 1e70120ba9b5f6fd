/*
 * Checks the rules that tell minors from adults when only the year and month of birth are known.
 * CreateBirthDayDateTime turns the two into a date, AgeCalculation counts the years from it, and
 * IsMinor goes straight from year and month to the answer, which changes at 20. The other tests
 * cover future months and the lists for the pickers.
 */
#include "App/Shop/Compliance/AgeRules.h"

#include <gtest/gtest.h>

namespace Rules = App::Shop::Compliance::Utils::Utilities;
using Engine::DateTime;

namespace
{

TEST(MinorsAgeRules, TheAgeRisesTheDayAfterTheBirthdayAndTheBirthdayIsTheMonthsLastDay)
{
    struct Case
    {
        DateTime current;
        int birthYear;
        int birthMonth;
        int age;
        bool isMinor;
    };
    // In the row for 3 December 2026 the birthday is 31 December and still ahead, yet the age must
    // be 0 and not -1.
    const Case cases[] = {
        // Born in May 2006: still 19 through 31 May 2026, 20 from 1 June.
        {{2026, 5, 30}, 2006, 5, 19, true},
        {{2026, 5, 31}, 2006, 5, 19, true},
        {{2026, 6, 1}, 2006, 5, 20, false},
        // February takes its 29th in a leap year, and its 28th otherwise.
        {{2024, 2, 29}, 2004, 2, 19, true},
        {{2024, 3, 1}, 2004, 2, 20, false},
        {{2025, 2, 28}, 2005, 2, 19, true},
        {{2025, 3, 1}, 2005, 2, 20, false},
        // Registered in the current month without touching the pickers.
        {{2026, 12, 3}, 2026, 12, 0, true},
        {{2026, 12, 31}, 1990, 1, 36, false},
    };
    for (const Case& test : cases)
    {
        const DateTime birth = Rules::CreateBirthDayDateTime(test.birthYear, test.birthMonth);
        EXPECT_EQ(Rules::AgeCalculation(birth, test.current), test.age)
            << test.birthYear << "/" << test.birthMonth << " on " << test.current.ToString();
        EXPECT_EQ(Rules::IsMinor(test.birthYear, test.birthMonth, test.current), test.isMinor)
            << test.birthYear << "/" << test.birthMonth << " on " << test.current.ToString();
    }
}

TEST(MinorsAgeRules, AnUnknownYearOrMonthCountsAsAMinor)
{
    // A single 0 is enough: the year 1990 alone would make an adult.
    EXPECT_TRUE(Rules::IsMinor(0, 5, {2026, 1, 1}));
    EXPECT_TRUE(Rules::IsMinor(1990, 0, {2026, 1, 1}));
}

TEST(MinorsAgeRules, OnlyAMonthThatHasNotBegunLiesInTheFuture)
{
    const DateTime now{2026, 12, 29, 2, 0};
    // December's birthday would be the 31st, later than now, but the month has begun and so is not
    // in the future.
    EXPECT_FALSE(Rules::IsFuture(2026, 12, now));
    EXPECT_TRUE(Rules::IsFuture(2027, 1, now));
    EXPECT_FALSE(Rules::IsFuture(1930, 1, now));
}

TEST(MinorsAgeRules, TheYearsRunNewestFirstFrom1930)
{
    const auto years = Rules::CreateYearList(1930, 2026, 2026);
    // Both end years are included: 2026 - 1930 + 1 = 97.
    ASSERT_EQ(years.size(), 97u);
    EXPECT_EQ(years.front(), "2026");
    EXPECT_EQ(years.back(), "1930");
    // An end year before the start year gives way to the current year. If that too lies before
    // 1930, the list reaches back to 1900.
    EXPECT_EQ(Rules::CreateYearList(1930, 1920, 2026).front(), "2026");
    EXPECT_EQ(Rules::CreateYearList(1930, 1920, 1920).back(), "1900");
    EXPECT_EQ(Rules::CreateMonthList().size(), 12u);
}

}

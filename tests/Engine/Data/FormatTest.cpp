/*
 * Pins the exact text that values, dates and time spans format to, and how strictly dates and
 * numbers are read back. The formatting tests run on the engine fixture, which also lets them
 * expect a logged error; the calendar and number tests need no engine.
 */
#include "Engine/Data/Format.h"

#include "Engine/Data/Numbers.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace
{

using FormatTest = EngineTest;

TEST_F(FormatTest, FormatsValues)
{
    const DateTime wednesday(2024, 1, 31, 13, 4, 5);
    // Some rows guard edges: the smallest int64 has no positive counterpart in its type, 0.25
    // rounds half to even to 0.2, and -0.04 loses its sign once it rounds to zero. -90061 seconds
    // is one day, one hour, one minute and one second, negated.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {
        {0, "N0", "0"},
        {-123456, "N0", "-123,456"},
        {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {-7, "D3", "-007"},
        {0, "D0", "0"},
        {12345, "D2", "12345"},
        {3, "F1", "3.0"},
        {0.25, "F1", "0.2"},
        {-0.04f, "F1", "0.0"},
        {5, "00", "05"},
        {0, "#,0", "0"},
        {1234567, "#,##0", "1,234,567"},
        {0.5, "0.00", "0.50"},
        {1.5, "0.##", "1.5"},
        {0.125, "0.0%", "12.5%"},
        {-3, "+0;-0", "-3"},
        {3, "+0;-0", "+3"},
        {255, "X4", "00FF"},
        {0.1f, "", "0.1"},
        {2.0, "", "2"},
        {true, "", "True"},
        {wednesday, "yyyy年M月d日(ddd) HH:mm:ss", "2024年1月31日(週三) 13:04:05"},
        {wednesday, "MM/dd(DAY)h'h' dddd", "01/31(DAY)1h 星期三"},
        {TimeSpan::FromSeconds(3725), "", "01:02:05"},
        {TimeSpan::FromSeconds(-90061), "", "-1.01:01:01"},
        {TimeSpan::FromSeconds(3725), "mm\\:ss", "02:05"},
    };
    for (const auto& [value, pattern, expected] : cases)
        EXPECT_EQ(FormatValue(value, pattern), expected) << pattern;
    EXPECT_EQ(wednesday.ToString("ddd", "en-US"), "Wed");
}

TEST_F(FormatTest, FillsPlaces)
{
    // The width of 6 pads 1,234 with one space on the left; the negative width pads on the right
    // and counts 晴 as one character.
    EXPECT_EQ(Format("{{{1}}} {0,6:N0}|{1,-3}|", 1234, "晴"), "{晴}  1,234|晴  |");
    EXPECT_EQ(Format("{0:HH:mm}", DateTime(2024, 1, 1, 9, 30)), "09:30");
    EXPECT_EQ(Format("{0}", "{0}"), "{0}");

    ExpectError("Cannot fill");
    // A place that cannot be filled stays in the text as written, while the valid {0} before it is
    // still filled.
    EXPECT_EQ(Format("{0} {1} {x} {0", 5), "5 {1} {x} {0");
}

TEST(DateTimeTest, FollowsTheCalendar)
{
    EXPECT_EQ(DateTime::FromUnixSeconds(28800), DateTime(1970, 1, 1, 8));
    EXPECT_EQ(DateTime::FromUnixSeconds(-1).ToString(), "1969/12/31 23:59:59");
    // Seconds beyond the calendar's end are held to year 9999 instead of overflowing.
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::max()).Year(), 9999);
    EXPECT_EQ(DateTime().ToString(), "0001/01/01 00:00:00");
    EXPECT_EQ(DateTime::Parse("2024-03-05T07:08:09"), DateTime(2024, 3, 5, 7, 8, 9));
    EXPECT_FALSE(DateTime::Parse("2023/2/29"));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(NumbersTest, ReadsOnlyWholeNumbers)
{
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseFloat("-.5"), -0.5f);
    // The last text is one more than the largest 32-bit int.
    for (const char* text : {"", " ", "1.5", "1a", "+-1", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseDouble("nan"));
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
}

}

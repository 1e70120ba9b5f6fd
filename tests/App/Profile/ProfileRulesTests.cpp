/*
 * Tests the profile screen's rules as plain functions: splitting, joining and clamping birthdays,
 * counting days since registration, describing the bound account, and checking nicknames and
 * introductions. Each works on values alone, so the tests need no scene or fixture.
 */
#include "App/Profile/ProfileRules.h"

#include <gtest/gtest.h>

using namespace App::Profile::ProfileRules;

namespace
{

// Repeats whole pieces, so a character of several UTF-8 bytes stays intact.
std::string Repeat(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(ProfileRules, ABirthdayIsMonthThenDay)
{
    const auto parts = SplitBirthday("0507");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->month, "05");
    EXPECT_EQ(parts->day, "07");
    EXPECT_FALSE(SplitBirthday(""));
    EXPECT_EQ(JoinBirthday(5, 7), "0507");
    EXPECT_EQ(JoinBirthday(12, 31), "1231");
}

TEST(ProfileRules, TheDayIsCutToTheMonth)
{
    const struct
    {
        // Day indexes count from 0, so February's cut of 28 means the 29th, and a birthday on a
        // leap day stays possible. An index of -1, no day chosen, passes through unchanged.
        int month, dayIndex, cut;
    } cases[] = {{2, 30, 28}, {4, 30, 29}, {1, 30, 30}, {2, -1, -1}, {0, 30, 30}, {6, 10, 10}};
    for (const auto& each : cases)
        EXPECT_EQ(ClampDayIndex(each.month, each.dayIndex), each.cut) << each.month << "/" << each.dayIndex;
    EXPECT_EQ(DayCount(0), 31) << "no month chosen offers January's days";
}

TEST(ProfileRules, TheDayOfRegistrationIsDayOne)
{
    // Adding 28800 seconds, eight hours, moves the day boundary to local midnight. The evening
    // time is 60 seconds before it, so 30 seconds later is still day 1 and 60 seconds later is day
    // 2.
    constexpr std::int64_t Offset = 28800;
    // 2023-11-15 23:59 and the next midnight, server time.
    const std::int64_t lateEvening = 1700063940;
    EXPECT_EQ(DaysSinceRegistration(lateEvening, lateEvening + 30, Offset), 1);
    EXPECT_EQ(DaysSinceRegistration(lateEvening, lateEvening + 60, Offset), 2);
    EXPECT_EQ(DaysSinceRegistration(lateEvening - 86400 * 9, lateEvening, Offset), 10);
}

TEST(ProfileRules, TheAccountRowNamesTheServiceAndHidesRelayAddresses)
{
    // Status 1 shows a fixed text instead of an address, and status 3 does so when the address is
    // empty or a relay one. The unknown status 9 counts as bound but gets no service name, and its
    // address is not shown.
    const struct
    {
        int status;
        std::string email;
        bool isBound;
        std::optional<std::string> service;
        std::string detail;
    } cases[] = {
        {0, "", false, std::nullopt, ""},         {1, "", true, "Facebook", "已綁定"},
        {2, "a@b.tw", true, "Google", "a@b.tw"},  {3, "x@privaterelay.example", true, "Apple", "已隱藏信箱資訊"},
        {3, "", true, "Apple", "已隱藏信箱資訊"}, {3, "me@home.tw", true, "Apple", "me@home.tw"},
        {9, "a@b.tw", true, std::nullopt, ""},
    };
    for (const auto& each : cases)
    {
        const AccountRow row = AccountRowOf(each.status, each.email);
        EXPECT_EQ(row.isBound, each.isBound) << each.status;
        EXPECT_EQ(row.serviceName, each.service) << each.status;
        EXPECT_EQ(row.detail, each.detail) << each.status;
    }
}

TEST(ProfileRules, ANicknameHoldsSixUnitsOfTheBasicPlane)
{
    // Blank names, including those made of no-break spaces, report a length fault. The emoji gets
    // its own fault although the name is short enough.
    const struct
    {
        std::string name;
        std::optional<NicknameFault> fault;
    } cases[] = {
        {"abcdef", std::nullopt},
        {"abcdefg", NicknameFault::Length},
        {"小晴", std::nullopt},
        {"   ", NicknameFault::Length},
        {"", NicknameFault::Length},
        {"晴😀", NicknameFault::OutsideBasicPlane},
        {"\u00A0\u00A0", NicknameFault::Length},
    };
    for (const auto& each : cases)
        EXPECT_EQ(CheckNickname(each.name), each.fault) << each.name;
}

TEST(ProfileRules, AnIntroductionIsOneToEightyColumns)
{
    // A wide character takes two columns: 40 of them fill the 80, and 41 would need 82.
    EXPECT_TRUE(IsValidSelfIntro(Repeat("海", 40)));
    EXPECT_FALSE(IsValidSelfIntro(Repeat("海", 41)));
    EXPECT_TRUE(IsValidSelfIntro(Repeat("a", 80)));
    EXPECT_FALSE(IsValidSelfIntro(Repeat("a", 81)));
    EXPECT_FALSE(IsValidSelfIntro("   "));
    EXPECT_FALSE(IsValidSelfIntro("\u00A0\u00A0"));
    EXPECT_FALSE(IsValidSelfIntro(""));
}

}

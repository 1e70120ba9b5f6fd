#include "App/Profile/ProfileRules.h"

#include "Engine/Data/Strings.h"
#include "Engine/Data/Unicode.h"
#include "Vestra/Utilities/UnicodeUtil.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

namespace App::Profile::ProfileRules
{

namespace
{

constexpr std::array<int, 12> DayCountTbl{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::int64_t SecondsPerDay = 86400;

std::int64_t LocalDay(std::int64_t unixTime, std::int64_t timeZoneOffset)
{
    const std::int64_t local = unixTime + timeZoneOffset;
    return local >= 0 ? local / SecondsPerDay : (local - SecondsPerDay + 1) / SecondsPerDay;
}

}

std::optional<BirthdayParts> SplitBirthday(std::string_view birthday)
{
    if (birthday.size() != 4)
        return std::nullopt;
    return BirthdayParts{std::string(birthday.substr(0, 2)), std::string(birthday.substr(2, 2))};
}

std::string JoinBirthday(int month, int day)
{
    return fmt::format("{:02}{:02}", month, day);
}

int DayCount(int month)
{
    return month >= 1 && month <= 12 ? DayCountTbl[static_cast<std::size_t>(month - 1)] : DayCountTbl[0];
}

int ClampDayIndex(int month, int dayIndex)
{
    return dayIndex < 0 ? dayIndex : std::min(dayIndex, DayCount(month) - 1);
}

int DaysSinceRegistration(std::int64_t createdAt, std::int64_t now, std::int64_t timeZoneOffset)
{
    return static_cast<int>(LocalDay(now, timeZoneOffset) - LocalDay(createdAt, timeZoneOffset)) + 1;
}

AccountRow AccountRowOf(int oauthStatus, const std::string& email)
{
    switch (oauthStatus)
    {
    case 0: return {};
    case 1: return {true, "Facebook", email.empty() ? "已綁定" : email};
    case 2: return {true, "Google", email.empty() ? "已綁定" : email};
    case 3:
        return {true, "Apple",
                email.empty() || email.find("privaterelay") != std::string::npos ? "已隱藏信箱資訊" : email};
    default: return {true, std::nullopt, ""};
    }
}

std::optional<NicknameFault> CheckNickname(std::string_view name)
{
    constexpr std::size_t MaxUtf16Bytes = 13;
    const std::u16string units = Unicode::ToUtf16(name);
    if (std::ranges::any_of(units, [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }))
        return NicknameFault::OutsideBasicPlane;
    if (units.size() * sizeof(char16_t) > MaxUtf16Bytes || Strings::Trim(name).empty())
        return NicknameFault::Length;
    return std::nullopt;
}

bool IsValidSelfIntro(std::string_view text)
{
    const int width = Vestra::Utilities::UnicodeUtil(text).Width();
    return width >= SelfIntroUnicodeMinLength && width <= SelfIntroUnicodeMaxLength && !Strings::Trim(text).empty();
}

}

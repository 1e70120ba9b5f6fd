#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The rules of the own profile and its edit dialogs that need no screen.
namespace App::Profile::ProfileRules
{

/// A stored birthday "MMDD" as its month and day texts; none when it is not four characters.
struct BirthdayParts
{
    std::string month;
    std::string day;
};
std::optional<BirthdayParts> SplitBirthday(std::string_view birthday);
/// "MMDD" with leading zeros: 7 May is "0507".
std::string JoinBirthday(int month, int day);

/// The days in a month, February with 29; January's for none chosen.
int DayCount(int month);
/// The chosen day, cut to the month's length: -1 stays -1.
int ClampDayIndex(int month, int dayIndex);

/// The day of registration is day 1, counted by the calendar of the server's time zone.
int DaysSinceRegistration(std::int64_t createdAt, std::int64_t now, std::int64_t timeZoneOffset);

/// What the account row says of a sign-in: the service's name, or none where the row keeps its own, and the line
/// under it.
struct AccountRow
{
    bool isBound = false;
    std::optional<std::string> serviceName;
    /// Empty means the not-bound label.
    std::string detail;
};
AccountRow AccountRowOf(int oauthStatus, const std::string& email);

/// Why a nickname cannot be saved, as the caution key of the profile's dialog.
enum class NicknameFault
{
    OutsideBasicPlane,
    Length
};
/// At most six UTF-16 units, none of them a surrogate, and not blank.
std::optional<NicknameFault> CheckNickname(std::string_view name);

inline constexpr int SelfIntroUnicodeMinLength = 1;
inline constexpr int SelfIntroUnicodeMaxLength = 80;
/// 1 to 80 narrow columns, and not blank; no-break spaces count as white space.
bool IsValidSelfIntro(std::string_view text);

}

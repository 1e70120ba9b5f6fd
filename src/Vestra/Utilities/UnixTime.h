#pragma once

#include "Engine/Data/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Between the server's Unix seconds and dates on the server's wall clock.
namespace Vestra::Utilities::UnixTime
{

enum class DateTimeKind
{
    Utc,
    Local
};

/// Seconds east of UTC; 0 until the game has started.
void SetTimeZoneOffset(std::int64_t timeZoneOffset);

/// The device's clock, which is not corrected towards the server's.
std::int64_t Now();

DateTime FromUnixTime(std::int64_t unixTime);
DateTime FromUnixTime(std::int64_t unixTime, std::int64_t timeZoneOffset);
/// Takes no offset away, so it undoes `FromUnixTime` only where the offset is 0.
std::int64_t FromDateTime(DateTime dateTime, DateTimeKind kind = DateTimeKind::Utc);

/// 2024/01/31 12:34
std::string ToShortDateTimeString(DateTime self);
/// 2024/01/31
std::string ToCalendarDateTimeString(DateTime self);
/// 01/31 12:34
std::string ToDateTimeNoWeekString(DateTime self);
/// 01/31(三)12:34
std::string ToDateTimeWeekString(DateTime self);
/// In the app's language, with one-character weekday names.
std::string DateTimeToFormat(std::int64_t time, std::string_view format);

/// `checkDate` is "MMdd". In a year without 29 February, that day falls on the 28th.
std::string GetDateLeapCheck(int year, std::string_view checkDate);
bool IsNowDateCheck(std::int64_t unixTime, std::string_view checkDate);

/// Both bounds count; a bound of 0 is open.
bool IsPeriodCheck(std::int64_t unixTime, std::int64_t startTime, std::int64_t endTime);

}

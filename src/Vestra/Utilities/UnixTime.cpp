/*
 * Turns Unix seconds into dates shifted by a stored server offset, then formats or compares those
 * dates. `SetTimeZoneOffset` writes the shared offset, which the one-argument `FromUnixTime`
 * reads, and `DateTimeToFormat` and `IsNowDateCheck` go through that overload. Set the offset
 * before calling them, or their dates are in UTC.
 */
#include "Vestra/Utilities/UnixTime.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Container.h"
#include "Engine/Data/Strings.h"
#include "Vestra/Utilities/AppLanguage.h"

namespace Vestra::Utilities::UnixTime
{

namespace
{

struct ServerTimeZone
{
    std::int64_t offset = 0;
};

// Takes a pointer to the getter so that the language tag and the language code share one fallback
// when no `IAppLanguage` is registered.
std::string Culture(std::string (IAppLanguage::*name)() const)
{
    const IAppLanguage* language = TryResolve<IAppLanguage>();
    return language ? (language->*name)() : std::string(DateTime::DefaultCulture);
}

/// Chinese abbreviates a weekday as 週三; the screens show 三 alone.
std::string WithoutWeekCharacter(std::string_view text)
{
    return Strings::Replace(text, "週", "");
}

}

void SetTimeZoneOffset(std::int64_t timeZoneOffset)
{
    Service<ServerTimeZone>().offset = timeZoneOffset;
}

std::int64_t Now()
{
    return static_cast<std::int64_t>(Time::UnixSeconds());
}

DateTime FromUnixTime(std::int64_t unixTime)
{
    return FromUnixTime(unixTime, Service<ServerTimeZone>().offset);
}

DateTime FromUnixTime(std::int64_t unixTime, std::int64_t timeZoneOffset)
{
    // The date itself is moved: second 0 with an offset of 32400 reads 1970/01/01 09:00.
    return DateTime::FromUnixSeconds(unixTime).AddSeconds(static_cast<double>(timeZoneOffset));
}

std::int64_t FromDateTime(DateTime dateTime, DateTimeKind kind)
{
    return (kind == DateTimeKind::Local ? dateTime.ToUniversalTime() : dateTime).UnixSeconds();
}

std::string ToShortDateTimeString(DateTime self)
{
    return self.ToString("yyyy/MM/dd HH:mm");
}

std::string ToCalendarDateTimeString(DateTime self)
{
    return self.ToString("yyyy/MM/dd");
}

std::string ToDateTimeNoWeekString(DateTime self)
{
    return self.ToString("MM/dd HH:mm");
}

std::string ToDateTimeWeekString(DateTime self)
{
    return WithoutWeekCharacter(self.ToString("MM/dd(ddd)HH:mm", Culture(&IAppLanguage::LanguageTag)));
}

std::string DateTimeToFormat(std::int64_t time, std::string_view format)
{
    return WithoutWeekCharacter(FromUnixTime(time).ToString(format, Culture(&IAppLanguage::LanguageCode)));
}

std::string GetDateLeapCheck(int year, std::string_view checkDate)
{
    // For "0229", 2023 gives "0228" and 2024 keeps "0229"; other dates pass through unchanged.
    return std::string(checkDate == "0229" && !DateTime::IsLeapYear(year) ? "0228" : checkDate);
}

bool IsNowDateCheck(std::int64_t unixTime, std::string_view checkDate)
{
    const DateTime date = FromUnixTime(unixTime);
    // The year comes from the shifted date, so around New Year the leap check follows the server's
    // calendar.
    return date.ToString("MMdd") == GetDateLeapCheck(date.Year(), checkDate);
}

bool IsPeriodCheck(std::int64_t unixTime, std::int64_t startTime, std::int64_t endTime)
{
    return (startTime == 0 || unixTime >= startTime) && (endTime == 0 || unixTime <= endTime);
}

}

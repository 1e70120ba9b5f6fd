#pragma once

#include "Engine/Data/TimeSpan.h"

#include <optional>

namespace Engine
{

/// A wall-clock date and time in the years 1 to 9999. It carries no zone: add an offset to move between zones.
class DateTime
{
public:
    static constexpr std::string_view DefaultCulture = "zh-TW";

    /// 0001-01-01 00:00:00, earlier than any real date.
    DateTime();
    /// Throws `std::out_of_range` for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Times outside the calendar stop at its ends.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    /// Reads "2024/1/31", "2024-01-31 12:34[:56]" and the same with a T.
    static std::optional<DateTime> Parse(std::string_view text);

    static bool IsValid(int year, int month, int day);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// 0 is Sunday.
    int DayOfWeek() const;
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const;
    std::int64_t UnixSeconds() const { return sinceEpoch.totalMilliseconds / 1000; }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }

    /// Reads this as UTC and gives the wall clock of the device's zone.
    DateTime ToLocalTime() const;
    /// Reads this as the device's wall clock.
    DateTime ToUniversalTime() const;

    /// Pattern letters: y, M, d (ddd and dddd name the weekday), H, h, m, s, f and tt; quotes and \ mark literal text.
    std::string ToString(std::string_view pattern = "yyyy/MM/dd HH:mm:ss",
                         std::string_view culture = DefaultCulture) const;

    DateTime operator+(TimeSpan span) const { return DateTime(sinceEpoch + span); }
    DateTime operator-(TimeSpan span) const { return DateTime(sinceEpoch - span); }
    TimeSpan operator-(DateTime other) const { return sinceEpoch - other.sinceEpoch; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(TimeSpan sinceEpoch);

    TimeSpan sinceEpoch;
};

}

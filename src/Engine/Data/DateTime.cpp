/*
 * Holds a moment as milliseconds since 1970, kept within the years 1 to 9999, and works out year,
 * month, day and weekday afresh from that count on each call. No zone is stored: the local and
 * universal conversions only shift the count, so the caller must know which kind it has. Parsing
 * takes numbers with the year first, and formatting expands a letter pattern with month, weekday
 * and day-period names from ICU.
 */
#include "Engine/Data/DateTime.h"

#include "Engine/Data/Numbers.h"
#include "Engine/Data/Strings.h"
#include "Engine/Data/TimePattern.h"

#include <fmt/format.h>
#include <unicode/dtfmtsym.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

namespace chrono = std::chrono;

namespace Engine
{
namespace
{

// The first millisecond of year 1, and below it the last of year 9999, the same years that IsValid
// accepts.
constexpr TimeSpan Earliest{-62'135'596'800'000};
constexpr TimeSpan Latest{253'402'300'799'999};

chrono::sys_days DayOf(TimeSpan sinceEpoch)
{
    // Rounds down, not towards zero: -1 ms belongs to 31 December 1969, and truncation would put
    // it on 1 January. This also keeps TimeOfDay from going negative.
    return chrono::sys_days(chrono::floor<chrono::days>(chrono::milliseconds(sinceEpoch.totalMilliseconds)));
}

TimeSpan StartOf(chrono::sys_days day)
{
    return {chrono::milliseconds(day.time_since_epoch()).count()};
}

bool IsValidTime(int hour, int minute, int second)
{
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

enum class NameKind
{
    Weekday,
    Month,
    DayPeriod
};

std::string CultureName(std::string_view culture, NameKind kind, int index, bool full)
{
    using Symbols = icu::DateFormatSymbols;
    UErrorCode status = U_ZERO_ERROR;
    const Symbols symbols(icu::Locale::forLanguageTag(std::string(culture), status), status);
    if (U_FAILURE(status))
        return {};

    const auto width = full ? Symbols::WIDE : Symbols::ABBREVIATED;
    int count = 0;
    const icu::UnicodeString* names = kind == NameKind::Weekday ? symbols.getWeekdays(count, Symbols::FORMAT, width)
                                      : kind == NameKind::Month ? symbols.getMonths(count, Symbols::FORMAT, width)
                                                                : symbols.getAmPmStrings(count);
    std::string name;
    // The array belongs to symbols, so the name is copied out before that goes.
    return index < count ? names[index].toUTF8String(name) : name;
}

std::string_view ExpandStandardPattern(std::string_view pattern)
{
    constexpr std::pair<std::string_view, std::string_view> Standard[] = {{"", "yyyy/MM/dd HH:mm:ss"},
                                                                          {"G", "yyyy/MM/dd HH:mm:ss"},
                                                                          {"g", "yyyy/MM/dd HH:mm"},
                                                                          {"d", "yyyy/MM/dd"},
                                                                          {"t", "HH:mm"},
                                                                          {"T", "HH:mm:ss"},
                                                                          {"s", "yyyy-MM-ddTHH:mm:ss"}};
    // Only a whole pattern matches: d alone is the full date, while d within a longer pattern
    // stays a day number. The result may point into the argument and must not outlive it.
    for (const auto& [name, expanded] : Standard)
        if (pattern == name)
            return expanded;
    return pattern;
}

}

DateTime::DateTime() : sinceEpoch(Earliest) {}

// A span out of range is clamped to the nearest limit, whereas impossible calendar numbers throw
// in the constructor below.
DateTime::DateTime(TimeSpan sinceEpoch) : sinceEpoch(std::clamp(sinceEpoch, Earliest, Latest)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    // Checked first, since chrono would quietly turn 30 February into a day in March.
    if (!IsValid(year, month, day) || !IsValidTime(hour, minute, second))
        throw std::out_of_range("No such date or time");
    sinceEpoch = StartOf(chrono::year(year) / month / day) + TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds)
{
    return DateTime(TimeSpan::FromSeconds(static_cast<double>(seconds)));
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    std::string spaced = Strings::Trim(text);
    std::ranges::replace_if(spaced, [](char c) { return c == '/' || c == '-' || c == ':' || c == 'T'; }, ' ');
    const auto pieces = Strings::Split(spaced, " ", Strings::Empty::Drop);
    // An hour without minutes makes four pieces and is refused.
    if (pieces.size() != 3 && pieces.size() != 5 && pieces.size() != 6)
        return std::nullopt;

    std::array<int, 6> numbers{};
    // A piece that is not a number becomes -1, which the range checks refuse, and a part left out
    // stays 0: 2024-03-05T14:30 gives five pieces and second 0.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        numbers[i] = ParseInt(pieces[i]).value_or(-1);
    const auto [year, month, day, hour, minute, second] = numbers;
    if (!IsValid(year, month, day) || !IsValidTime(hour, minute, second))
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

bool DateTime::IsValid(int year, int month, int day)
{
    // The month must be tested before DaysInMonth is called, which throws for one outside 1 to 12.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

bool DateTime::IsLeapYear(int year)
{
    return chrono::year(year).is_leap();
}

int DateTime::DaysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        throw std::out_of_range("No such month");
    return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const
{
    return int(chrono::year_month_day(DayOf(sinceEpoch)).year());
}

int DateTime::Month() const
{
    return static_cast<int>(unsigned(chrono::year_month_day(DayOf(sinceEpoch)).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(unsigned(chrono::year_month_day(DayOf(sinceEpoch)).day()));
}

int DateTime::DayOfWeek() const
{
    // Sunday is 0 and Saturday 6.
    return static_cast<int>(chrono::weekday(DayOf(sinceEpoch)).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const
{
    return sinceEpoch - StartOf(DayOf(sinceEpoch));
}

DateTime DateTime::ToLocalTime() const
{
    const std::time_t seconds = UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    // The result reads like the local clock but still counts as if in UTC, so converting twice
    // shifts twice.
    return AddSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime DateTime::ToUniversalTime() const
{
    // The offset is that of the UTC moment, which differs from the first guess around a change of daylight saving.
    const DateTime guess = *this - (ToLocalTime() - *this);
    // Say the offset goes from +1 to +2 hours at 01:00 UTC. Local 01:30, taken as UTC, finds +2
    // and a guess of 23:30 the day before; there +1 holds, which gives 00:30.
    return *this - (guess.ToLocalTime() - guess);
}

std::string DateTime::ToString(std::string_view pattern, std::string_view culture) const
{
    return ExpandTimePattern(ExpandStandardPattern(pattern), [&](char letter, int count) -> std::optional<std::string> {
        const auto padded = [count](int value) { return fmt::format("{:0{}}", value, count); };
        switch (letter)
        {
        case 'y': return padded(count <= 2 ? Year() % 100 : Year());
        // ICU's months start at index 0 but its weekdays at 1, with Sunday, hence the opposite
        // shifts here and below. Three letters give the short name, four or more the full one.
        case 'M': return count <= 2 ? padded(Month()) : CultureName(culture, NameKind::Month, Month() - 1, count > 3);
        case 'd':
            return count <= 2 ? padded(Day()) : CultureName(culture, NameKind::Weekday, DayOfWeek() + 1, count > 3);
        case 'H': return padded(Hour());
        // Hours 0 and 12 both give 12, and 13 gives 1.
        case 'h': return padded((Hour() + 11) % 12 + 1);
        case 'm': return padded(Minute());
        case 's': return padded(Second());
        case 'f': return SecondFraction(TimeOfDay().Milliseconds(), count);
        case 't': return CultureName(culture, NameKind::DayPeriod, Hour() / 12, false);
        default: return std::nullopt;
        }
    });
}

}

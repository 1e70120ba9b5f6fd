/*
 * Works out a player's age from calendar dates and supplies the year and month choices for the
 * birth dialogs. A birth is known only by year and month, so IsMinor first turns it into a full
 * date through CreateBirthDayDateTime and then counts whole years with AgeCalculation. The
 * functions keep no state; apart from LocalNow and IsNetworkAlive, results depend on the dates and
 * numbers passed in.
 */
#include "App/Shop/Compliance/AgeRules.h"

#include "App/Common/User/MinorData.h"
#include "Engine/Core/Container.h"
#include "Engine/Data/Numbers.h"
#include "Platform/Device.h"
#include "Vestra/Utilities/UnixTime.h"

#include <cstdlib>

namespace App::Shop::Compliance::Utils::Utilities
{

namespace
{

constexpr int FallbackFirstYear = 1900;
constexpr int YearScale = 10000;

int AsNumber(DateTime date, std::string_view pattern)
{
    return ParseInt(date.ToString(pattern)).value_or(0);
}

}

int AgeCalculation(DateTime birth, DateTime current)
{
    // From 20040531 to 20240530 the difference is 199999, which divides to 19.
    const int difference = AsNumber(current, Const::DateFormat01) - AsNumber(birth, Const::DateFormat01);
    int age = std::abs(difference) / YearScale;
    // On 20240531 the difference is 200000, so 20 is lowered to 19; on 20240601 it stays 20. The
    // YearScale test keeps two equal dates at 0 instead of -1.
    if (AsNumber(current, Const::DateFormat02) == AsNumber(birth, Const::DateFormat02) &&
        std::abs(difference) >= YearScale)
        --age;
    return age;
}

DateTime CreateBirthDayDateTime(int year, int month)
{
    return Common::User::MinorData::CreateBirthDayDateTime(year, month);
}

int DaysInMonth(int year, int month)
{
    return DateTime::DaysInMonth(year, month);
}

bool IsMinor(int year, int month, DateTime current)
{
    // Checked before a date is built from the values.
    if (year < 1 || month < 1 || month > 12)
        return true;
    return AgeCalculation(CreateBirthDayDateTime(year, month), current) < AdultAge;
}

bool IsFuture(int year, int month, DateTime now)
{
    // The first of the month is compared, so on 10 May 2024 May has begun but June is still ahead.
    return DateTime(year, month, 1) > now;
}

DateTime LocalNow()
{
    return DateTime::FromUnixSeconds(Vestra::Utilities::UnixTime::Now()).ToLocalTime();
}

std::vector<std::string> CreateYearList(int lower, int upper, int currentYear)
{
    if (upper < lower || upper >= currentYear)
        upper = currentYear;
    if (currentYear < lower)
        lower = FallbackFirstYear;
    std::vector<std::string> years;
    for (int year = upper; year >= lower; --year)
        years.push_back(std::to_string(year));
    return years;
}

std::vector<std::string> CreateMonthList()
{
    std::vector<std::string> months;
    for (int month = 1; month <= 12; ++month)
        months.push_back(std::to_string(month));
    return months;
}

bool IsNetworkAlive()
{
    return Resolve<Platform::IDevice>().IsInternetReachable();
}

}

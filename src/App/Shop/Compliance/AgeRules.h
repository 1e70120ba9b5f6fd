#pragma once

#include "Engine/Data/DateTime.h"

#include <string>
#include <vector>

namespace App::Shop::Compliance
{

struct Const
{
    static constexpr char DateFormat01[] = "yyyyMMdd";
    static constexpr char DateFormat02[] = "MMdd";
};

}

/// The age rules of the minors' consent gate.
namespace App::Shop::Compliance::Utils::Utilities
{

/// One below the adult age counts as a minor.
constexpr int AdultAge = 20;
constexpr int FirstYear = 1930;

/// Whole years from the birth date to the current date; on the birthday's own month and day it is still the age
/// before, and it rises on the day after.
int AgeCalculation(DateTime birth, DateTime current);
/// The last day of the month, at midnight: only the month is asked for.
DateTime CreateBirthDayDateTime(int year, int month);
int DaysInMonth(int year, int month);
/// A year or month below 1 counts as a minor.
bool IsMinor(int year, int month, DateTime current);
/// Whether the month has not begun at `now`, the device's own clock.
bool IsFuture(int year, int month, DateTime now);
/// The device's wall clock now.
DateTime LocalNow();

/// The years from `lower` to the year of `current`, newest first. An upper bound below the lower one or not below the
/// current year is the current year; a current year below the lower bound starts the list at 1900.
std::vector<std::string> CreateYearList(int lower, int upper, int currentYear);
/// "1" to "12".
std::vector<std::string> CreateMonthList();

/// Whether the device reports any way to the internet.
bool IsNetworkAlive();

}

#pragma once

#include "Engine/Data/DateTime.h"

namespace App::Common::Utility::DateTimeUtil
{

inline constexpr int DayChangeTime = 5;

/// Whether the two fall on different days, where a day begins at `dayChangeHour`.
inline bool IsChangeDate(DateTime first, DateTime second, int dayChangeHour)
{
    return first.AddHours(-dayChangeHour).Date() != second.AddHours(-dayChangeHour).Date();
}

/// Whole days from `second` to `first`.
inline int DiffDateTimeToTotalDays(DateTime first, DateTime second, int dayChangeHour = DayChangeTime)
{
    const int shift = dayChangeHour > 0 ? -dayChangeHour : 0;
    return (first.AddHours(shift) - second.AddHours(shift)).Days();
}

}

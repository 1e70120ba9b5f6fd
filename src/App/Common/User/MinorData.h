#pragma once

#include "Engine/Data/DateTime.h"

namespace App::Common::User
{

/// What the dialogs of one run of the minors' consent gate share.
struct MinorData
{
    /// Which picker is open.
    enum class ButtonType
    {
        None,
        Year,
        Month
    };

    MinorData(DateTime current, DateTime birth, int eulaVersion)
        : currentDateTime(current), birthDateTime(birth), eulaVersion(eulaVersion)
    {
    }

    MinorData(DateTime current, int birthYear, int birthMonth, int eulaVersion)
        : MinorData(current, CreateBirthDayDateTime(birthYear, birthMonth), eulaVersion)
    {
    }

    /// Only the month is asked for, so the birthday is taken to be its last day.
    static DateTime CreateBirthDayDateTime(int year, int month)
    {
        return {year, month, DateTime::DaysInMonth(year, month)};
    }

    int GetBirthYear() const { return birthDateTime.Year(); }
    int GetBirthMonth() const { return birthDateTime.Month(); }
    int GetCurrentYear() const { return currentDateTime.Year(); }
    int GetCurrentMonth() const { return currentDateTime.Month(); }
    void SetBirthDateTime(int year, int month) { birthDateTime = CreateBirthDayDateTime(year, month); }

    ButtonType buttonType = ButtonType::None;
    DateTime currentDateTime;
    DateTime birthDateTime;
    int eulaVersion;
};

}

#pragma once

#include "Engine/Data/DateTime.h"

namespace Vestra::Utilities
{

/// The tolerance of both is the smallest float there is, which leaves exact equality.
namespace FloatExtension
{

constexpr bool IsSame(float a, float b)
{
    return a == b;
}

constexpr bool IsZero(float value)
{
    return IsSame(value, 0);
}

}

struct DateTimeOffset
{
    DateTime dateTime;
    TimeSpan offset;
};

namespace LongExtension
{

/// The offset only labels the clock value; it does not shift it.
inline DateTimeOffset ToDateTimeOffset(std::int64_t seconds, int offsetHours)
{
    return {DateTime::FromUnixSeconds(seconds), TimeSpan::FromHours(offsetHours)};
}

}

}

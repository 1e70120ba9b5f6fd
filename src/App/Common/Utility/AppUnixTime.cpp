/*
 * Turns a login time into a localized "how long ago" text, choosing the largest unit that fits and
 * rounding hours and minutes up.
 */
#include "App/Common/Utility/AppUnixTime.h"

#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::Common::Utility::AppUnixTime
{

namespace
{

namespace LocalizeKey
{
constexpr char LoginDate[] = "PROFILE_LOGIN_DATE";
constexpr char LoginHour[] = "PROFILE_LOGIN_HOUR";
constexpr char LoginMinute[] = "PROFILE_LOGIN_MINUTE";
}

}

std::string GetLastLoginTime(std::int64_t timestamp)
{
    namespace UnixTime = Vestra::Utilities::UnixTime;
    const TimeSpan span = UnixTime::FromUnixTime(UnixTime::Now()) - UnixTime::FromUnixTime(timestamp);
    auto& language = Vestra::CommonUI::LanguageManager::Instance();

    // Days are cut off, not rounded up, and capped: 1 day 23 hours gives 1, and 120 days give 90.
    if (span.Days() >= 1)
        return language.Format(LocalizeKey::LoginDate, std::min(span.Days(), LoginDateLimit));
    if (span.Hours() >= 1)
        return language.Format(LocalizeKey::LoginHour,
                               span.Hours() + (span.Minutes() > 0 || span.Seconds() > 0 ? 1 : 0));
    // A time ahead of the device's clock gives a negative span and also ends here.
    if (span.Minutes() < 6)
        return language.Format(LocalizeKey::LoginMinute, 1);

    // 10 min 1 s counts as 11, and (11 + 4) / 5 * 5 gives 15.
    const int begunMinutes = span.Minutes() + (span.Seconds() > 0 ? 1 : 0);
    return language.Format(LocalizeKey::LoginMinute, (begunMinutes + 4) / 5 * 5);
}

}

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vestra::HTTPCommunication
{

/// A refusal by the server, in the form in which a screen that expects it receives it.
struct WWWRecoverableError
{
    struct Statuses
    {
        static constexpr const char* NotHaveStoryTicketError = "0108";
        static constexpr const char* UserFriendDataError = "0321";
        static constexpr const char* UserStoryDataError = "0601";
        static constexpr const char* NotGemQuantityError = "1412";
        static constexpr const char* PanelmissionLogDataError = "1601";
        static constexpr const char* PanelmissionMissionMstDataError = "1602";
        static constexpr const char* NotPeriodScenarioEventError = "3001";
        static constexpr const char* AdNetworkError = "3201";
        static constexpr const char* AdNetworkRewardError = "3202";
        static constexpr const char* AdNetworkLimitCountError = "3203";
        static constexpr const char* AdNetworkConditionError = "3204";
        static constexpr const char* NotCharaAnnounceError = "3401";
        static constexpr const char* NotPeriodArchiveEventError = "4001";
    };

    /// The server's result code, as a rule four digits.
    std::string status;
    std::string name;
    /// Written by the server for the player.
    std::string message;
    std::int64_t timestamp = 0;
    std::int64_t timeZoneOffset = 0;

    /// Whatever the answer's header lacks stays empty.
    static WWWRecoverableError FromAnswer(std::string_view text);
};

}

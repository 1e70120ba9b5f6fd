#pragma once

#include "Engine/Data/Json.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vestra::HTTPCommunication
{

/// Results run to megabytes, so responses and caches share them.
using SharedJson = std::shared_ptr<const Json>;

/// One action's result.
struct ResponseJson
{
    std::string action;
    /// Null when the answer holds no "data" for it.
    SharedJson data;
};

/// An answer as it came from the server or the master-data cache.
struct ResponseBody
{
    JsonObject header;
    std::vector<ResponseJson> response;

    /// None unless the text is an object with a "header" object, and within what an answer's bytes may make.
    static std::optional<ResponseBody> Parse(std::string_view text);
};

/// One batch's answer.
class Response
{
public:
    static constexpr const char* ApiSuccessCode = "200";
    static constexpr std::int64_t DefaultTimeZoneOffset = 28800;

    Response() = default;
    /// A master answer also takes those of the `cached` results that it lacks.
    Response(ResponseBody answer, bool isMaster, const std::vector<ResponseJson>& cached = {});

    bool IsMasterApi() const { return isMasterApi; }
    std::optional<std::string> Status() const;
    bool IsSucceded() const { return Status() == ApiSuccessCode; }
    std::optional<std::string> MasterHash() const;

    // Only user answers tell these; a master answer gives the defaults.
    std::int64_t Timestamp() const { return UserValue("timestamp"); }
    std::int64_t TimeZoneOffset() const { return UserValue("timezone_offset", DefaultTimeZoneOffset); }
    std::int64_t StaminaMaxSchedule() const { return UserValue("stamina_max_schedule"); }
    std::int64_t SpMaxSchedule() const { return UserValue("sp_max_schedule"); }
    bool IsInTutorial() const { return UserValue("in_tutorial") == 1; }

    std::int64_t UserCacheAtPerAll() const;
    std::int64_t UserCacheAtPerUser() const;

    const JsonObject& Header() const { return body.header; }
    const std::vector<ResponseJson>& Results() const { return body.response; }
    /// The first result for the path, whatever the status; null when there is none.
    SharedJson FindResult(std::string_view action) const;
    /// The same, but only from a successful answer.
    SharedJson GetData(std::string_view action) const { return IsSucceded() ? FindResult(action) : nullptr; }

    /// Warns that a master answer has no time stamp.
    void LogWarning() const;

private:
    std::int64_t UserValue(std::string_view key, std::int64_t absent = 0) const;

    ResponseBody body;
    bool isMasterApi = false;
};

}

#pragma once

#include <stdexcept>
#include <string>

namespace Sandbox
{

/// Refuses the whole batch: the client gets HTTP 400 with this status, and nothing of the batch is kept.
struct Refusal : std::runtime_error
{
    Refusal(std::string status, const std::string& message) : std::runtime_error(message), status(std::move(status)) {}

    std::string status;
};

namespace Status
{
constexpr char BadParameter[] = "0101";
constexpr char NoIdentity[] = "9001";
constexpr char UnknownAction[] = "9002";
constexpr char Broken[] = "9003";
/// More actions, a longer body or a larger value than the client ever sends, or a body whose size shows only once it is
/// read.
constexpr char TooLarge[] = "9004";
}

inline void Require(bool condition, const char* status = Status::BadParameter,
                    const char* message = "請求的內容不正確。")
{
    if (!condition)
        throw Refusal(status, message);
}

}

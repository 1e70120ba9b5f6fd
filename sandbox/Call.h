#pragma once

#include "sandbox/Masters.h"
#include "sandbox/Store.h"

#include <functional>
#include <stdexcept>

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
}

inline void Require(bool condition, const char* status = Status::BadParameter,
                    const char* message = "請求的內容不正確。")
{
    if (!condition)
        throw Refusal(status, message);
}

/// What a handler works with. Whatever it writes into `player` is saved when the batch succeeds.
struct Call
{
    Player& player;
    const Masters& masters;
    Store& store;
    Time now;
    Row data; ///< The action's parameters.
};

/// Gives the action's data, shaped as the client's record.
using Handler = std::function<JsonObject(Call&)>;
using Handlers = std::map<std::string, Handler>;

/// The wire's flags are numbers.
constexpr int Flag(bool value)
{
    return value ? 1 : 0;
}

/// `[make(element), ...]`
template <class Range, class Make = std::identity>
JsonArray ListOf(const Range& range, Make make = {})
{
    JsonArray list;
    for (const auto& element : range)
        list.emplace_back(make(element));
    return list;
}

}

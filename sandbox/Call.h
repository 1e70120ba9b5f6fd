#pragma once

#include "sandbox/Masters.h"
#include "sandbox/Refusal.h"
#include "sandbox/Store.h"

#include <functional>

namespace Sandbox
{

/// What a handler works with. Whatever it writes into `player` is saved when the batch succeeds.
struct Call
{
    Player& player;
    const Masters& masters;
    Store& store;
    Time now;
    Row data;               ///< The action's parameters.
    int passwordHashes = 0; ///< Taken in this batch: each is slow, and holds up every other player meanwhile.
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

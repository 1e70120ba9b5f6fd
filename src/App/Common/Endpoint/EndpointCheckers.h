#pragma once

#include "Engine/Core/Component.h"

namespace App::Common::Endpoint
{

// At each pass through the title, two small services may replace the addresses that the client was built with.
// A check that has no address only calls `onEnd`; a check that fails shows a notice instead.

class AccessPointChecker
{
public:
    /// The new set has no server-list address, so that check is skipped afterwards.
    static void Check(Component& host, Action onEnd);
};

class ServerListChecker
{
public:
    /// The preference that is 1 when the matching version contains "3dedur", else 0.
    static constexpr const char* Is3dedurKey = "is3dedur";

    static void Check(Component& host, Action onEnd);
};

}

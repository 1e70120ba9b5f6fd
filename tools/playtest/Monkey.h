#pragma once

#include "tools/playtest/DrawCheck.h"

#include <cstdint>
#include <string>

namespace Playtest
{

struct MonkeyOptions
{
    std::uint32_t seed = 1;
    int steps = 1000;
    /// The sandbox drops, stalls and refuses requests now and then.
    bool faults = false;
    /// Where the first episode begins, when not where its seed leads: a sample, `NewPlayer` or
    /// `NewPlayerAfterDownload`.
    std::string from;
    /// Compares every so many frames drawn with the same drawn afresh; never when 0.
    int checksDrawingEvery = DrawCheck::EveryFromEnvironment();
};

/// Plays at random. On an unexpected error line, or input that stays blocked, it prints what replays the failure and
/// answers false.
bool RunMonkey(const MonkeyOptions& options);

}

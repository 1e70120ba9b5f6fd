#pragma once

#include "Engine/Core/Clock.h"

#include <optional>

namespace Engine
{

/// How long something has played, on the engine's clock and without its pauses.
class PlayTimer
{
public:
    /// From zero; a paused timer stays paused.
    void Restart()
    {
        startedAt = Time::Now();
        if (pausedAt)
            pausedAt = startedAt;
    }

    void SetPaused(bool paused)
    {
        if (paused == IsPaused())
            return;
        startedAt = Time::Now() - Elapsed();
        pausedAt = paused ? std::optional(Time::Now()) : std::nullopt;
    }

    bool IsPaused() const { return pausedAt.has_value(); }
    double Elapsed() const { return pausedAt.value_or(Time::Now()) - startedAt; }

private:
    double startedAt = 0;
    std::optional<double> pausedAt;
};

}

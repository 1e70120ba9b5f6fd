#pragma once

#include "Engine/Core/Namespaces.h"

#include <cstdint>

namespace Engine
{

/// Decides which frames are drawn: on a screen at rest, endless little animations get only every third.
class DrawPacer
{
public:
    /// Once a frame, after its logic.
    bool IsDue(float seconds);
    /// After drawing: the share of the picture that had changed.
    void OnDrawn(float share);

private:
    std::uint64_t revision = 0;
    float secondsAtRest = 0;
    int skippedFrames = 0;
};

}

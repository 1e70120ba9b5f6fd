#pragma once

#include "Engine/Core/Namespaces.h"

#include <cstdint>

namespace Engine
{

/// Decides which frames are drawn: all of them, until only endless little animations have moved for a while.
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

#include "Engine/Host/DrawPacer.h"

#include "Engine/Core/Ambient.h"

namespace Engine
{

namespace
{

constexpr float SecondsUntilRest = 1;
constexpr int SkippedAtRest = 2;
/// Anything larger is there to be watched, and stays smooth.
constexpr float LargestLittleShare = 0.1f;

}

bool DrawPacer::IsDue(float seconds)
{
    const std::uint64_t now = AmbientScope::RevisionOfTheRest();
    const bool hasRealChange = std::exchange(revision, now) != now;
    secondsAtRest += seconds;
    const bool isDue = hasRealChange || secondsAtRest < SecondsUntilRest || skippedFrames == SkippedAtRest;
    skippedFrames = isDue ? 0 : skippedFrames + 1;
    return isDue;
}

void DrawPacer::OnDrawn(float share)
{
    if (share > LargestLittleShare)
        secondsAtRest = 0;
}

}

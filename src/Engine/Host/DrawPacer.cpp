#include "Engine/Host/DrawPacer.h"

#include "Engine/Core/Ambient.h"

namespace Engine
{

namespace
{

constexpr float SecondsUntilRest = 1;
/// Longer than the gaps in what changes only now and then, such as text typed slowly, a letter at a time.
constexpr float QuietSecondsUntilFramesRest = 0.5f;
constexpr float FramesAtRest = 3;
/// A host that wakes on time may wake a little early.
constexpr float EarlyFrames = 0.5f;
/// Anything larger, unless it moves slowly, is there to be watched, and stays smooth.
constexpr float LargestLittleShare = 0.1f;

}

bool DrawPacer::IsDue(float seconds, float frameLength)
{
    const std::uint64_t now = AmbientScope::RevisionOfTheRest(), unpaced = SelfPacedScope::RevisionOfTheUnpaced();
    hasRealChange = std::exchange(revision, now) != now;
    const bool hasUnpacedChange = std::exchange(unpacedRevision, unpaced) != unpaced;
    hasOnlyPacedChanges = hasRealChange && !hasUnpacedChange;
    secondsSinceUnpacedChange = hasUnpacedChange ? 0 : secondsSinceUnpacedChange + seconds;
    isNextFrameAsked = SelfPacedScope::TakeAskedFrame();
    secondsAtRest += seconds;
    secondsSinceDrawn += seconds;
    const bool isDue = !IsResting() || secondsSinceDrawn >= (FramesAtRest - EarlyFrames) * frameLength;
    if (isDue)
        secondsSinceDrawn = 0;
    return isDue;
}

void DrawPacer::OnDrawn(float share)
{
    const std::uint64_t lively = AmbientScope::RevisionOfTheLively();
    const bool wasSlow = std::exchange(livelyRevision, lively) == lively;
    // A large animation that asks for its own frames, as a carousel's slide does, holds none after it at full rate.
    if (share > LargestLittleShare && !wasSlow && !hasOnlyPacedChanges)
        secondsAtRest = 0;
}

float DrawPacer::SecondsToNextFrame(float frameLength) const
{
    const bool mayRest = IsResting() && !isNextFrameAsked && secondsSinceUnpacedChange >= QuietSecondsUntilFramesRest;
    return mayRest ? std::max(frameLength, FramesAtRest * frameLength - secondsSinceDrawn) : frameLength;
}

bool DrawPacer::IsResting() const
{
    return !hasRealChange && secondsAtRest >= SecondsUntilRest;
}

}

#pragma once

#include "Engine/Core/Namespaces.h"

#include <cstdint>

namespace Engine
{

/// Decides which frames are drawn: on a screen at rest, endless little or slow animations get only every third. The
/// frames between them change nothing that is seen, so a host need not run them either.
class DrawPacer
{
public:
    /// Once a frame, after its logic, with the seconds that the frame stood for.
    bool IsDue(float seconds, float frameLength);
    /// After drawing: the share of the picture that had changed, but for textures drawn into by slow endless
    /// animations (`Renderer::LivelyRedrawn`).
    void OnDrawn(float share);
    /// How long after the start of the last frame the next one is needed, unless input comes first.
    float SecondsToNextFrame(float frameLength) const;

private:
    bool IsResting() const;

    std::uint64_t revision = 0;
    std::uint64_t unpacedRevision = 0;
    /// Of the last frame drawn, without what moves slowly.
    std::uint64_t livelyRevision = 0;
    bool hasRealChange = false;
    /// All made inside a `SelfPacedScope`.
    bool hasOnlyPacedChanges = false;
    /// By an animation that keeps its own time, as a blink does between shutting the eyes and opening them.
    bool isNextFrameAsked = false;
    float secondsAtRest = 0;
    float secondsSinceDrawn = 0;
    /// Something that changes only in some frames, such as text typed a letter at a time, may still be going on.
    /// Changes that ask for their own frames are left out.
    float secondsSinceUnpacedChange = 0;
};

}

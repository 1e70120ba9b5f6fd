#pragma once

#include "Engine/Core/Namespaces.h"

#include <cstdint>

namespace Engine
{

/// While it lives, changes to the picture are those of an endless animation, such as a pulsing prompt. A screen on
/// which nothing else changes is at rest, and a host may draw it less often.
class AmbientScope
{
public:
    /// How fast what changes moves.
    enum class Pace
    {
        /// A large one is there to be watched, and keeps the screen from resting.
        Lively,
        /// Such as a card that sways over seconds: even a large one lets the screen rest.
        Slow,
    };

    explicit AmbientScope(bool isAmbient = true, Pace pace = Pace::Lively);
    AmbientScope(const AmbientScope&) = delete;
    ~AmbientScope();

    /// The runtime's revision, without the ambient changes.
    static std::uint64_t RevisionOfTheRest();
    /// The runtime's revision, without the slow ambient changes.
    static std::uint64_t RevisionOfTheLively();
    /// Whether what changes now moves slowly, as inside a scope of `Pace::Slow`.
    static bool IsSlow();

private:
    bool isAmbient;
    bool isSlow;
    std::uint64_t before;
    std::uint64_t beforeSlow;
};

/// While it lives, changes to the picture are those of an animation that keeps its own time, such as a blink: each is
/// drawn at once, but the frames after it need not run at full rate in case more follows, as the animation asks for
/// each frame that it needs. Inside an `AmbientScope`, its changes stay ambient.
class SelfPacedScope
{
public:
    SelfPacedScope();
    SelfPacedScope(const SelfPacedScope&) = delete;
    ~SelfPacedScope();

    /// The runtime's revision, without the ambient changes and those made inside this scope.
    static std::uint64_t RevisionOfTheUnpaced();
    /// For a frame that must come at full rate though the animation may change nothing until it, such as the one in
    /// which shut eyes open again.
    static void AskForNextFrame();
    /// Whether a frame was asked for since the last call.
    static bool TakeAskedFrame();
    /// Whether changes made now are self-paced: what they leave to be shown later in the frame may be too.
    static bool IsOpen();

private:
    bool isPaced;
    std::uint64_t before;
};

}

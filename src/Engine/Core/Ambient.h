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

}

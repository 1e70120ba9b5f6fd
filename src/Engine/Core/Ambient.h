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
    explicit AmbientScope(bool isAmbient = true);
    AmbientScope(const AmbientScope&) = delete;
    ~AmbientScope();

    /// The runtime's revision, without the ambient changes.
    static std::uint64_t RevisionOfTheRest();

private:
    bool isAmbient;
    std::uint64_t before;
};

}

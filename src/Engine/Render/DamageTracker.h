#pragma once

#include "Engine/Render/DrawList.h"

namespace Engine
{

/// Finds where a picture differs from the one before it.
class DamageTracker
{
public:
    /// A few regions, none overlapping another; the whole picture the first time and after a change of size.
    std::vector<PixelRect> Advance(const DrawList& list);

private:
    struct Shown
    {
        std::uint64_t hash;
        PixelRect bounds;
    };

    std::vector<PixelRect> Compare(const DrawList& list) const;

    PixelSize size;
    std::vector<Shown> shown;
};

}

#pragma once

#include "Engine/Data/SharedBytes.h"
#include "Engine/Data/TemporaryFolder.h"
#include "Engine/Render/Bitmap.h"
#include "tools/bench/Process.h"

namespace Bench
{

using namespace Engine;

/// A virtual display of the phone's size, which the programs started from now on use. Points count from its top left.
class Display
{
public:
    static constexpr PixelRect Whole{0, 0, 750, 1334};

    Display();

    /// What that region shows now. Looking costs the programs on the display nothing.
    Bitmap Look(PixelRect region) const;
    void Click(Vec2 point) const;

private:
    TemporaryFolder folder;
    Process server;
    SharedBytes screenFile;
};

}

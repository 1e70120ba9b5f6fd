#pragma once

#include "Engine/Render/Bitmap.h"

namespace Engine
{

/// What a window shows while the app starts: a logo on a plain colour.
struct LaunchPicture
{
    /// Lays the same picture over everything in the running engine, to fade away there.
    void FadeAway() const;

    /// One pixel for one unit of the canvas.
    Bitmap logo;
    Color background = Color::Black();
};

}

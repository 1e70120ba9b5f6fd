#pragma once

#include "Engine/Core/Math.h"

#include <string>

namespace Vestra::Story::Driver
{

enum class EyeBlinkState
{
    /// No change.
    None = -1,
    AlwaysOpened,
    Blink,
    AlwaysClosed,
    AlwaysHalfed,
};

/// One expression of a face atlas. Its rectangles are pixels from the top left; that of a missing frame is empty.
struct FaceExpression
{
    std::string name;
    Rect openedUv, closedUv, halhUv;
    /// Where the patch sits on the body, and the size of the body.
    Rect originalRect;
};

}

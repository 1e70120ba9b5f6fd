#pragma once

#include "Vestra/Story/Driver/Images/CharacterRenderer.h"

#include <optional>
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
    /// The rows of the frames that the eyes' changes reach, in texels from the top: those where the frames' texels
    /// differ, and a row on either side, which the filter reads with them. None where the picture cannot tell.
    std::optional<CharacterRenderer::Rows> eyeRows;
};

}

/*
 * Changes the screen's size and tells listeners, but only when the size differs.
 */
#include "Engine/Scene/Screen.h"

#include "Engine/Core/Runtime.h"

namespace Engine
{

void Screen::SetSize(Vec2 pixels)
{
    if (pixels == size)
        return;
    size = pixels;
    safeArea = Rect::FromCorners({0, 0}, pixels);
    Runtime::Current().MarkChanged();
    resized.Raise();
}

}

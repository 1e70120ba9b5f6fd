#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace Engine
{

/// The picture that the game draws into, in pixels from its lower left corner. Reach it with `Service<Screen>()`.
class Screen
{
public:
    static constexpr int NeverSleep = -1;

    Vec2 Size() const { return size; }
    Rect SafeArea() const { return safeArea; }
    /// The safe area becomes the whole screen.
    void SetSize(Vec2 pixels);
    void SetSafeArea(Rect pixels) { safeArea = pixels; }

    Event<> resized;
    int targetFrameRate = 30;
    int verticalSync = 0;
    /// Seconds without input before the display may sleep.
    int sleepTimeout = 40;

private:
    Vec2 size{750, 1334};
    Rect safeArea{0, 0, 750, 1334};
};

}

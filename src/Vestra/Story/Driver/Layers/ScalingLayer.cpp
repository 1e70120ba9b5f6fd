/*
 * Chooses whether the canvas fits the screen's width or height, and works out the stage's
 * rectangle in canvas units to match. The scaler's match value doubles as the record of the
 * present mode, which lets unforced calls stop early.
 */
#include "Vestra/Story/Driver/Layers/ScalingLayer.h"

#include "Engine/Scene/Screen.h"

namespace Vestra::Story::Driver
{

void ScalingLayer::Optimize(bool force)
{
    // With `matchWidthOnOblong` off the width is never matched, so each call works the rectangle
    // out again.
    if (!force && MatchesWidth())
        return;
    const Vec2 size = GetScreenSize();
    // A canvas of 750 by 1000 on an oblong screen gets -200, so its rectangle starts at y = -200 -
    // 500 = -700.
    const float offset = GetIsOblong() ? -0.2f * size.y : 0;
    rect = {-size.x / 2, offset - size.y / 2, size.x, size.y};
}

void ScalingLayer::Expand(bool force)
{
    if (!force && !MatchesWidth())
        return;
    SetMatchesWidth(false);
    const Vec2 size = ActualCanvasSizeByHeightFit();
    rect = Rect::FromCorners(-size / 2.0f, size / 2.0f);
}

bool ScalingLayer::GetIsOblong() const
{
    const Vec2 screen = Service<Screen>().Size();
    // Compares the screen's height with the one the reference shape would have at that width. For
    // 1536 by 2048 against 750 by 1334 that is 2048 / 2732, about 0.75, which is below 0.95 and so
    // oblong.
    return screen.y / (referenceAspectRatio.y * screen.x / referenceAspectRatio.x) < 1 - AspectRatioError;
}

Vec2 ScalingLayer::GetScreenSize()
{
    SetMatchesWidth(matchWidthOnOblong);
    return MatchesWidth() ? ActualCanvasSizeByWidthFit() : ActualCanvasSizeByHeightFit();
}

Vec2 ScalingLayer::ActualCanvasSizeByHeightFit() const
{
    const Vec2 screen = Service<Screen>().Size();
    const float height = scaler->Scaler().referenceResolution.y;
    return {height * screen.x / screen.y, height};
}

Vec2 ScalingLayer::ActualCanvasSizeByWidthFit() const
{
    const Vec2 screen = Service<Screen>().Size();
    const float width = scaler->Scaler().referenceResolution.x;
    return {width, width * screen.y / screen.x};
}

void ScalingLayer::SetMatchesWidth(bool matchesWidth)
{
    // 0 matches the width and 1 the height; `MatchesWidth` tests for exactly 0.
    scaler->SetScaler({.referenceResolution = scaler->Scaler().referenceResolution,
                       .mode = CanvasScaler::Mode::MatchWidthOrHeight,
                       .match = matchesWidth ? 0.0f : 1.0f});
}

}

#pragma once

#include "Engine/Render/Canvas.h"
#include "Vestra/Story/Driver/Layers/LayerComponent.h"

namespace Vestra::Story::Driver
{

/// The root of the stage: fits its canvas to the screen, and knows the stage's rectangle.
class ScalingLayer : public LayerComponent
{
public:
    static constexpr float AspectRatioError = 0.05f;

    std::string Name() const override { return Owner()->Name(); }
    Rect GetRect() const override { return rect; }
    void SetRect(Rect value) { rect = value; }
    void Show() override {}
    void Hide() override {}

    /// Fits the width, and moves the stage down on a squat screen.
    void Optimize(bool force);
    /// Fits the height.
    void Expand(bool force);

    /// Whether the screen is clearly shorter than the reference shape.
    bool GetIsOblong() const;
    /// Also sets what the canvas matches.
    Vec2 GetScreenSize();
    Vec2 ActualCanvasSizeByHeightFit() const;
    Vec2 ActualCanvasSizeByWidthFit() const;

    Vec2 referenceAspectRatio{750, 1334};
    bool matchWidthOnOblong = true;
    Ref<Canvas> scaler;

protected:
    /// The layers below need the rectangle when they start, which is before this one does.
    void OnCreated() override { Optimize(true); }
    void OnStart() override { Optimize(true); }

private:
    bool MatchesWidth() const { return scaler->Scaler().match == 0; }
    void SetMatchesWidth(bool matchesWidth);

    Rect rect;
};

}

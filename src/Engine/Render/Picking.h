#pragma once

#include "Engine/Render/Drawable.h"

namespace Engine
{

class Camera;

/// Where a drawable is on the screen now.
struct Placement
{
    /// Whether a pointer at this screen point is on the drawable and inside its masks.
    bool Contains(Vec2 screenPoint) const;

    Ref<Drawable> drawable;
    /// Empty for the default view.
    Ref<Camera> camera;
    /// The bounds of the object's rectangle in screen pixels, cut to its masks and the screen.
    Rect visibleRect;
    /// What its masks and the screen leave open.
    Rect clip;
    Mat4 toPixels{1};
    /// With its colour's and its groups' alpha.
    float alpha = 1;
    /// It is a raycast target and no group lets the pointer through.
    bool takesPointer = false;
};

/// Finds drawables on the screen. None of this needs a graphics device.
namespace Picking
{

/// Every enabled drawable that some view shows on the screen, the frontmost first.
std::vector<Placement> All();

/// The drawables that take the pointer at a screen point, the frontmost first.
std::vector<Placement> At(Vec2 screenPoint);

}

}

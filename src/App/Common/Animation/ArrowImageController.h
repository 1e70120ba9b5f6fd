#pragma once

#include "Engine/Core/SceneObject.h"

namespace App::Common::Animation
{

/// Swings its object from side to side, about the place where it started. Keep it out of a row's or column's flow.
class ArrowImageController : public Component
{
public:
    float reachPos = 0;
    /// Degrees in a sixtieth of a second.
    float deltaAngle = 5;
    /// The phase in degrees.
    float flipTime = 0;

protected:
    void OnStart() override { initPos = Owner()->AnchoredPosition(); }
    void OnFrame() override;

private:
    /// Anchored, because the parent may not have been laid out by the start.
    Vec2 initPos{0};
};

}

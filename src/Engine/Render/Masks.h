#pragma once

#include "Engine/Core/SceneObject.h"

namespace Engine
{

/// Clips everything on and below its object, for the eye and the pointer, to the object's rectangle.
class RectMask final : public Component
{
};

/// Clips everything below its object to the shape of the drawable on it; the pointer is clipped to its rectangle.
/// It costs more than a `RectMask`, but may be round or turned.
class Mask final : public Component
{
public:
    bool ShowsMaskGraphic() const { return showsMaskGraphic; }
    void SetShowsMaskGraphic(bool value);

protected:
    /// A drawable may build its geometry otherwise where it is no mask's shape.
    void OnEnabled() override { RebuildShape(); }
    void OnDisabled() override { RebuildShape(); }

private:
    void RebuildShape() const;

    bool showsMaskGraphic = true;
};

}

#pragma once

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Drawable.h"

namespace Engine
{

/// Something that fills its object's rectangle in the interface.
class Graphic : public Drawable
{
public:
    /// Both its look and the room that it wants may have changed.
    void SetAllDirty();
    /// Its triangles and the room that it wants may have changed, most likely nothing else (`Drawable::Reshape`).
    void SetShapeDirty();

protected:
    /// Gives the object this size for good, wherever it lies.
    void FixSize(Vec2 size);

    void OnEnabled() override;
    void OnDisabled() override;
};

/// Takes the pointer and draws nothing.
class HitArea : public Graphic
{
public:
    HitArea() { raycastTarget = true; }

    bool Contains(Vec2 localPoint) const override;

    /// How far it reaches beyond the rectangle, to make a small control easy to hit.
    float reach = 0;

protected:
    void BuildGeometry(Geometry&) override {}
};

/// Makes the object's rectangle take the pointer: through its graphic, or else through a new `HitArea`.
void TakePointer(SceneObject& object);

}

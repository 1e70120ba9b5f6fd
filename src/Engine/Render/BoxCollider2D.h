#pragma once

#include "Engine/Render/Drawable.h"

namespace Engine
{

/// An invisible box in the world that takes the pointer for the press handlers of its object: the press where it
/// begins on the box, the release wherever the pointer then is. It lies among the world drawables by sorting layer,
/// order and z, so what is drawn in front of it takes the pointer first.
class BoxCollider2D : public WorldDrawable
{
public:
    BoxCollider2D() { raycastTarget = true; }

    /// In the object's own units, centred on its origin moved by the offset.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);

    bool Contains(Vec2 localPoint) const override;

protected:
    void BuildGeometry(Geometry&) override {}

private:
    Vec2 size{1, 1};
    Vec2 offset{0, 0};
};

}

/*
 * Tests points against a box centred on `offset`: size (2, 1) at offset (1, 0) has its corner at
 * (0, -0.5).
 */
#include "Engine/Render/BoxCollider2D.h"

namespace Engine
{

void BoxCollider2D::SetSize(Vec2 value)
{
    size = value;
    Invalidate();
}

void BoxCollider2D::SetOffset(Vec2 value)
{
    offset = value;
    Invalidate();
}

bool BoxCollider2D::Contains(Vec2 localPoint) const
{
    const Vec2 corner = offset - size * 0.5f;
    return Rect(corner.x, corner.y, size.x, size.y).Contains(localPoint);
}

}

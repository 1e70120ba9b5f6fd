/*
 * Draws a sprite as one quad, over the same rectangle that hit tests use.
 */
#include "Engine/Render/SpriteRenderer.h"

namespace Engine
{

void SpriteRenderer::SetSprite(SpritePtr value)
{
    sprite = std::move(value);
    Invalidate();
}

Rect SpriteRenderer::Area() const
{
    if (!sprite)
        return {};
    // A 100 by 40 sprite with pivot (0.5, 0) spans -50 to 50 across and 0 to 40 up.
    return Rect::FromCorners(-sprite->Size() * sprite->pivot, sprite->Size() * (1.0f - sprite->pivot));
}

void SpriteRenderer::BuildGeometry(Geometry& geometry)
{
    if (!sprite)
        return;
    DependOnSizeOf(sprite->texture);
    geometry.With(sprite->texture).AddQuad(Area(), sprite->uv);
}

}

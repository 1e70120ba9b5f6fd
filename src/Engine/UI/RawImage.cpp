/*
 * Draws a texture as one quad over the owner's rectangle, shrinking the quad or the UV rectangle
 * to keep the picture's shape. Setters invalidate only on a real change.
 */
#include "Engine/UI/RawImage.h"

namespace Engine
{

namespace
{

Rect ScaledAboutCenter(Rect rect, Vec2 scale)
{
    const Vec2 half = rect.Size() * scale / 2.0f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

}

void RawImage::SetTexture(TexturePtr value)
{
    if (std::exchange(texture, value) != value)
        Invalidate();
}

void RawImage::SetUvRect(Rect value)
{
    if (std::exchange(uvRect, value) != value)
        Invalidate();
}

void RawImage::SetFit(Fit value)
{
    if (std::exchange(fit, value) != value)
        Invalidate();
}

void RawImage::SetNativeSize()
{
    if (texture)
        FixSize(glm::round(texture->Size() * glm::abs(uvRect.Size())));
}

void RawImage::BuildGeometry(Geometry& geometry)
{
    Rect area = Owner()->LocalRect();
    if (area.IsEmpty() || (!texture && !GetMaterial()))
        return;

    Rect uv = uvRect;
    if (texture && fit != Fit::Stretch && uv.width != 0 && uv.height != 0)
    {
        DependOnSizeOf(texture);
        // Units per shown pixel on each axis. A 100x100 texture in a 200x100 area gives (2, 1):
        // Contain narrows the quad to 100x100, Cover keeps the full width and shows the middle
        // half of the texture's height.
        const Vec2 stretch = area.Size() / (texture->Size() * glm::abs(uv.Size()));
        if (fit == Fit::Contain)
            area = ScaledAboutCenter(area, std::min(stretch.x, stretch.y) / stretch);
        else
            uv = ScaledAboutCenter(uv, stretch / std::max(stretch.x, stretch.y));
    }
    geometry.With(texture).AddQuad(area, uv);
}

}

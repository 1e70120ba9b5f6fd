/*
 * Draws a rectangle of a texture, or a band of its rows, as a single quad. InitializeShader sets
 * the texture and SetUvRect the rectangle, and each rebuilds the mesh from the present state.
 */
#include "Vestra/Story/Driver/Images/CharacterRenderer.h"

#include <algorithm>

namespace Vestra::Story::Driver
{

void CharacterRenderer::InitializeShader(TexturePtr texture)
{
    if (texture)
        baseTexture = std::move(texture);
    GetMaterial()->SetMainTexture(baseTexture);
    GetMeshRenderer()->SetMesh(CreateMesh());
}

void CharacterRenderer::SetUvRect(Rect pixels)
{
    rectInTexture = pixels;
    UpdateRectSize();
    GetMeshRenderer()->SetMesh(CreateMesh());
}

void CharacterRenderer::UpdateRectSize()
{
    Owner()->SetSize(GetSizeOfImageOnScreen());
}

Rect CharacterRenderer::GetTextureUvs() const
{
    if (!baseTexture)
        return {};
    const Vec2 size = baseTexture->Size();
    // Pixel rectangles count y from the top, UVs from the bottom: in a texture 1000 high, a
    // rectangle at y 100 with height 200 starts at 700, which is v 0.7.
    const Vec2 lowerLeft(rectInTexture.x, size.y - rectInTexture.Max().y);
    return Rect::FromCorners(lowerLeft / size, (lowerLeft + rectInTexture.Size()) / size);
}

Mesh CharacterRenderer::CreateMesh() const
{
    const float height = rectInTexture.height;
    const Rows all{0, height}, wanted = drawn.value_or(all);
    // Rows beyond the rectangle are cut off, and a band with nothing left gets an empty mesh.
    const Rows rows{std::clamp(wanted.top, 0.0f, height), std::clamp(wanted.bottom, 0.0f, height)};
    if (!baseTexture || rows.bottom <= rows.top)
        return {};
    // Two parts that share a row's edge place it alike, so that each pixel there falls to one of them.
    const Vec2 size = GetSizeOfImageOnScreen(), pivot = size * Owner()->Pivot(), texture = baseTexture->Size();
    const float left = -pivot.x, right = size.x - pivot.x;
    const float leftU = rectInTexture.x / texture.x, rightU = rectInTexture.Max().x / texture.x;
    const auto corner = [&](float x, float u, float row) {
        // The row counts from the top of the whole rectangle, not of the band, so each band stays
        // in place wherever the split falls.
        return Vertex{Vec3(x, (rectInTexture.height - row) * scale - pivot.y, 0),
                      Vec2(u, (texture.y - (rectInTexture.y + row)) / texture.y), Color::White()};
    };
    Mesh mesh;
    mesh.AddQuad({corner(left, leftU, rows.bottom), corner(left, leftU, rows.top), corner(right, rightU, rows.top),
                  corner(right, rightU, rows.bottom)});
    return mesh;
}

void CharacterRenderer::Dispose()
{
    const Ref<MeshRenderer> renderer = GetMeshRenderer();
    if (!renderer)
        return;
    GetMaterial()->SetMainTexture(nullptr);
    renderer->SetMaterial(nullptr);
    renderer->SetMesh({});
    baseTexture = nullptr;
}

}

#include "Vestra/Story/Driver/Images/CharacterRenderer.h"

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
    const Vec2 lowerLeft(rectInTexture.x, size.y - rectInTexture.Max().y);
    return Rect::FromCorners(lowerLeft / size, (lowerLeft + rectInTexture.Size()) / size);
}

Mesh CharacterRenderer::CreateMesh() const
{
    const Vec2 size = GetSizeOfImageOnScreen(), pivot = size * Owner()->Pivot();
    return Mesh::Quad(Rect::FromCorners(-pivot, size - pivot), GetTextureUvs());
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

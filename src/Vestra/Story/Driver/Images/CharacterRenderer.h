#pragma once

#include "Engine/Render/MeshRenderer.h"

namespace Vestra::Story::Driver
{

/// One part of a character: a region of a texture, on the mesh renderer of the same object.
class CharacterRenderer : public Component
{
public:
    /// Rows of its region, in texels from the top.
    struct Rows
    {
        float top = 0, bottom = 0;
    };

    /// Null keeps the texture that it has.
    void InitializeShader(TexturePtr texture);
    /// In pixels from the texture's top left.
    void SetUvRect(Rect pixels);
    /// Draws only these rows of its region, leaving the others to parts that share its place. Takes effect with the
    /// next `SetUvRect`.
    void DrawRows(Rows rows) { drawn = rows; }

    Vec2 GetSizeOfImageOnScreen() const { return baseTexture ? rectInTexture.Size() * scale : Vec2(0); }
    Rect GetTextureUvs() const;

    Ref<MeshRenderer> GetMeshRenderer() const { return Owner()->GetComponent<MeshRenderer>(); }
    /// Its own instance.
    const MaterialPtr& GetMaterial() const { return GetMeshRenderer()->OwnMaterial(); }
    void SetSortingOrder(int order) const { GetMeshRenderer()->SetSortingOrder(order); }
    void Dispose();

    TexturePtr baseTexture;
    /// Takes effect with the next `SetUvRect`.
    float scale = 1;

private:
    void UpdateRectSize();
    Mesh CreateMesh() const;

    Rect rectInTexture;
    /// All of them by default.
    std::optional<Rows> drawn;
};

}

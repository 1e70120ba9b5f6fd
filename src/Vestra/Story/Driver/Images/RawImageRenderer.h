#pragma once

#include "Engine/Render/MeshRenderer.h"

namespace Vestra::Story::Driver
{

/// Shows a whole texture on a quad that is centred on its object.
class RawImageRenderer : public Component
{
public:
    void SetTexture(TexturePtr value, float textureScale);
    /// Zero without a texture.
    Vec2 Size() const { return texture ? texture->Size() * scale : Vec2(0); }
    /// Null until it has a texture.
    MaterialPtr GetMaterial() const { return meshRenderer ? meshRenderer->GetMaterial() : nullptr; }
    void Dispose();

protected:
    void OnDestroyed() override { Dispose(); }

private:
    Mesh CreateMesh() const { return Mesh::Quad(Rect::FromCorners(-Size() / 2.0f, Size() / 2.0f)); }

    TexturePtr texture;
    float scale = 1;
    Ref<MeshRenderer> meshRenderer;
};

}

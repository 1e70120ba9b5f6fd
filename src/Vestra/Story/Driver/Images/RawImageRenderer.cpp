/*
 * Puts a texture on the object's mesh renderer with a material of its own, and takes both off
 * again.
 */
#include "Vestra/Story/Driver/Images/RawImageRenderer.h"

#include "Vestra/Story/Driver/Images/MaterialFactory.h"

namespace Vestra::Story::Driver
{

void RawImageRenderer::SetTexture(TexturePtr value, float textureScale)
{
    // Texture and scale come first because CreateMesh sizes the quad from them.
    texture = std::move(value);
    scale = textureScale;
    meshRenderer = Owner()->GetOrAddComponent<MeshRenderer>();
    meshRenderer->SetMaterial(MaterialFactory::Create(MaterialType::GenericImage));
    meshRenderer->GetMaterial()->SetMainTexture(texture);
    meshRenderer->SetMesh(CreateMesh());
}

void RawImageRenderer::Dispose()
{
    // Without a SetTexture there is nothing to take off.
    if (!meshRenderer)
        return;
    meshRenderer->SetMaterial(nullptr);
    meshRenderer->SetMesh({});
    texture = nullptr;
}

}

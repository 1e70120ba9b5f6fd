#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Texture.h"

namespace Engine
{
class Camera;
}

namespace Vestra::ResourceData
{
class BundleAsset;
}

namespace App::CommonUI::Cards
{

/// Films an animated card, far from the interface, into a texture that a screen shows.
class CardAnimationRenderController : public Component
{
public:
    static constexpr int CaptureWidth = 1024;
    static constexpr int CaptureHeight = 1334;

    /// Puts the card of a bundle into the active scene. Empty when the asset is no animation.
    static Ref<SceneObject> Spawn(const Vestra::ResourceData::BundleAsset& asset);

    /// Makes the texture and draws the first picture; from then on it follows the animation.
    void Create();
    /// Null before `Create`.
    const TexturePtr& GetTexture() const { return renderTexture; }
    /// Switches the camera, not the card.
    void SetActive(bool isOn);

    Vec3 capturePosition{30000, 0, 0};
    Ref<Camera> renderCamera;
    Ref<Canvas> cardCanvas;

protected:
    void OnDestroyed() override { renderTexture.reset(); }

private:
    TexturePtr renderTexture;
};

}

namespace App
{
using CommonUI::Cards::CardAnimationRenderController;
}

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

/// Films an animated card, far from the interface, into a texture that a screen shows. It films only when the picture
/// has changed, and no more often than the card's slow motion needs; while the image that shows it is hidden, not at
/// all.
class CardAnimationRenderController : public Component
{
public:
    static constexpr int CaptureWidth = 1024;
    static constexpr int CaptureHeight = 1334;
    /// The cards sway slowly, over seconds; each picture costs a whole screen drawn again, which more often than this
    /// would cost more than it shows.
    static constexpr float FramesPerSecond = 1.5f;

    /// Puts the card of a bundle into the active scene. Empty when the asset is no animation.
    static Ref<SceneObject> Spawn(const Vestra::ResourceData::BundleAsset& asset);

    /// Makes the texture and draws the first picture; from then on it follows the animation.
    void Create();
    /// Null before `Create`.
    const TexturePtr& GetTexture() const { return renderTexture; }
    /// Switches the filming, not the card.
    void SetActive(bool isOn);

    Vec3 capturePosition{30000, 0, 0};
    Ref<Camera> renderCamera;
    Ref<Canvas> cardCanvas;
    /// The image that shows the texture, if the screen names it: while it is hidden nothing is filmed.
    Ref<RawImage> display;

protected:
    void OnLateFrame() override;
    void OnDestroyed() override { renderTexture.reset(); }

private:
    /// Films the card unless the picture is the one filmed last.
    void Film();

    TexturePtr renderTexture;
    /// The card's motion, held between pictures and moved on to the moment of each.
    Ref<Animator> motion;
    double motionStartedAt = 0;
    bool isFilming = false;
    float secondsSinceFilmed = 0;
    std::uint64_t filmedHash = 0;
};

}

namespace App
{
using CommonUI::Cards::CardAnimationRenderController;
}

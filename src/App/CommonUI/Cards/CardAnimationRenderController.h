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
/// has changed, at no more pixels than the screen shows of it or its pictures hold; while the screen does not show the
/// texture, not at all.
class CardAnimationRenderController : public Component
{
public:
    static constexpr int CaptureWidth = 1024;
    static constexpr int CaptureHeight = 1334;
    /// The most: the cards sway slowly, and at this rate the screen may rest between pictures. A picture is filmed
    /// once its large layers have moved by a pixel.
    static constexpr float FramesPerSecond = 10;
    /// The least, so that little sparkles go on while the large layers stand still.
    static constexpr float SlowestFramesPerSecond = 1;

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
    /// Of the card's own units, what the display shows of it, and the pixels that this takes.
    struct Framing
    {
        Vec2 units;
        PixelSize pixels;
    };

    Framing FrameCard() const;
    /// Films the card unless the picture is the one filmed last, or, when `isDue` is false, unless its large layers
    /// stand where they stood in it.
    void Film(bool isDue = true);

    TexturePtr renderTexture;
    /// The card's motion, held between pictures and moved on to the moment of each.
    Ref<Animator> motion;
    double motionStartedAt = 0;
    bool isFilming = false;
    float secondsSinceLooked = 0;
    float secondsSinceFilmed = 0;
    std::uint64_t filmedHash = 0;
    /// Where the large layers' corners fell in the last picture, in its pixels.
    std::vector<Vec2> filmedCorners;
};

}

namespace App
{
using CommonUI::Cards::CardAnimationRenderController;
}

/*
 * Rebuilds the launch picture as a layer of the running scene, sorted above other canvases, then
 * fades it out and destroys it. One tween on the layer's group fades the background and the logo
 * together.
 */
#include "Engine/Host/LaunchPicture.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Tween.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/UI/Node.h"
#include "Engine/UI/RawImage.h"

namespace Engine
{

void LaunchPicture::FadeAway() const
{
    constexpr float Seconds = 0.4f;
    const Node picture = RawPicture().Size(static_cast<float>(logo.width), static_cast<float>(logo.height));
    picture.Get<RawImage>()->SetTexture(Texture::FromBitmap(logo));

    const Node layer = Node()
                           .Name("LaunchPicture")
                           .With<Canvas>([](Canvas& canvas) { canvas.SetSortingOrder(INT_MAX); })
                           .With<CanvasGroup>()
                           .Add(Box(background).Fill(), picture.Anchor(Corner::Center));
    const Ref<SceneObject> shown = Runtime::Current().Root().AddChild(layer);
    // The callback keeps its own reference to the layer, because it runs long after this method
    // has returned.
    Tweens::Fade(shown->GetComponent<CanvasGroup>(), 0, Seconds).OnComplete([shown] { Destroy(shown); });
}

}

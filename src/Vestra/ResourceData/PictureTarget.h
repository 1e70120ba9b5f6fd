#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Render/Sprite.h"

#include <functional>

namespace Vestra::ResourceData
{

/// Where a loaded picture goes: a callback that takes a `TexturePtr` or a `SpritePtr`, or the `Ref` of an image or a
/// raw image, which is skipped if it is gone by then.
class PictureTarget
{
public:
    template <class Callback>
        requires std::invocable<Callback&, TexturePtr> || std::invocable<Callback&, SpritePtr>
    PictureTarget(Callback callback)
    {
        if constexpr (std::invocable<Callback&, TexturePtr>)
            onTexture = std::move(callback);
        else
            onSprite = std::move(callback);
    }

    template <class Element>
    PictureTarget(Ref<Element> element)
    {
        if constexpr (requires { element->SetSprite(SpritePtr()); })
            onSprite = Guard(element, [element](SpritePtr sprite) { element->SetSprite(std::move(sprite)); });
        else
            onTexture = Guard(element, [element](TexturePtr texture) { element->SetTexture(std::move(texture)); });
    }

    void Deliver(const TexturePtr& texture, float pixelsPerUnit = Sprite::ReferencePixelsPerUnit) const
    {
        if (onTexture)
            onTexture(texture);
        else if (onSprite)
            onSprite(Sprite::Create(texture, pixelsPerUnit));
    }

private:
    std::function<void(TexturePtr)> onTexture;
    std::function<void(SpritePtr)> onSprite;
};

}

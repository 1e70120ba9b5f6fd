#pragma once

#include "Engine/UI/Image.h"

namespace Vestra::CommonUI
{

/// An image whose sprite is chosen by name from an atlas. A name that the atlas lacks shows nothing.
class AtlasImage : public Image
{
public:
    AtlasImage() { SetBlankWithoutSprite(true); }

    const SpriteAtlas& GetSpriteAtlas() const { return spriteAtlas; }
    void SetSpriteAtlas(const SpriteAtlas& atlas);

    /// Follows a sprite that was set directly.
    std::string SpriteName() const { return GetSprite() ? GetSprite()->name : spriteName; }
    void SetSpriteName(std::string_view name);

private:
    SpriteAtlas spriteAtlas;
    std::string spriteName;
};

}

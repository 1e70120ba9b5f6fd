/*
 * Looks the sprite up again when the atlas changes, under the name that SpriteName gives at that
 * moment.
 */
#include "Vestra/CommonUI/AtlasImage.h"

namespace Vestra::CommonUI
{

void AtlasImage::SetSpriteAtlas(const SpriteAtlas& atlas)
{
    if (std::exchange(spriteAtlas, atlas) != atlas)
        SetSpriteName(SpriteName());
}

void AtlasImage::SetSpriteName(std::string_view name)
{
    spriteName = name;
    SetSprite(spriteAtlas.GetSprite(spriteName));
}

}

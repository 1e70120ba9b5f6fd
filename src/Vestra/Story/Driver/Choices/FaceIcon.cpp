/*
 * Shows a named sprite from the icon's atlas on the assigned image, or else on the Image of its
 * own object.
 */
#include "Vestra/Story/Driver/Choices/FaceIcon.h"

#include "Engine/UI/Image.h"

namespace Vestra::Story::Driver
{

Ref<Image> FaceIcon::FaceImage() const
{
    return image ? image : Owner()->GetComponent<Image>();
}

void FaceIcon::SetImage(const std::string& spriteName)
{
    if (const SpritePtr sprite = SpriteAtlas(faceTextureAtlasName).GetSprite(spriteName))
        FaceImage()->SetSprite(sprite);
    else
        SetActive(false);
}

}

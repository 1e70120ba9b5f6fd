#pragma once

#include "Engine/Render/Texture.h"
#include "Vestra/Story/Driver/Images/INovelImage.h"

namespace Vestra::Story::Driver::CreateRawImageFromBytesService
{

/// From a PNG or JPEG file; null when it is neither, or larger than `largest` in either side.
TexturePtr CreateTexture(std::string_view bytes, TextureFormat format, PixelSize largest);

/// A hidden image in the active scene. A height of 0 keeps that of the picture.
Ref<INovelImage> Create(const std::string& imageName, TexturePtr texture, float preferedHeight);
/// None for bytes that are no picture, or one larger than `largest`.
Ref<INovelImage> Create(const std::string& imageName, std::string_view bytes, TextureFormat format, PixelSize largest,
                        float preferedHeight);
Ref<INovelImage> CreateRawImage(SceneObject& object, TexturePtr texture, float preferedHeight);

}

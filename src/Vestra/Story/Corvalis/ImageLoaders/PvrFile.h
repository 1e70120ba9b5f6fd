#pragma once

#include "Engine/Render/Texture.h"

namespace Vestra::Story::Corvalis
{

/// The first level of a version 3 PVR file; null when the file is too short for what its header says, or its header
/// says that it is wider or taller than `largest`.
TexturePtr ReadPvrTexture(std::string_view file, PixelSize largest = Texture::AnySize);

}

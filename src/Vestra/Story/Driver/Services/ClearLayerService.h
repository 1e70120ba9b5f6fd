#pragma once

#include "Vestra/Story/Driver/Layers/ILayer.h"

namespace Vestra::Story::Driver::ClearLayerService
{

/// Puts a layer back as it began, as far as it has a position, scale, rotation, colour and image.
void Clear(const Ref<ILayer>& layer);

}

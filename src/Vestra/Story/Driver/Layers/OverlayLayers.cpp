/*
 * Reads the canvas on the layer's own object, which must be there.
 */
#include "Vestra/Story/Driver/Layers/OverlayLayers.h"

#include "Engine/Render/Canvas.h"

namespace Vestra::Story::Driver
{

Rect CanvasLayer::GetRect() const
{
    return Owner()->GetComponent<Canvas>()->PixelRect();
}

}

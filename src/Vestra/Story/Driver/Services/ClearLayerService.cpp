/*
 * Asks the layer for one ability after another and resets just those it has, so that layers of
 * different kinds can be passed.
 */
#include "Vestra/Story/Driver/Services/ClearLayerService.h"

namespace Vestra::Story::Driver::ClearLayerService
{

void Clear(const Ref<ILayer>& layer)
{
    // The position goes back to the layer's own origin, which need not be zero.
    if (const auto relocatable = layer.As<IRelocatableLayer>())
        relocatable->SetPosition(layer->Origin());
    if (const auto transformable = layer.As<ITransformableLayer>())
    {
        transformable->SetScale(Vec3(1));
        transformable->SetRotation(Vec3(0));
    }
    if (const auto colored = layer.As<IColorOperationLayer>())
        colored->ResetColor();
    if (const auto holder = layer.As<IImageLayer>())
        holder->Clear();
}

}

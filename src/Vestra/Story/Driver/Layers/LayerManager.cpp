/*
 * Fills two tables at start, one with the master and the configured layers and one with image
 * layers it creates itself, and then answers lookups by name from both. Colour and rotation set on
 * the master come here and go out to the image layers.
 */
#include "Vestra/Story/Driver/Layers/LayerManager.h"

#include "Engine/Render/RenderLayers.h"

namespace Vestra::Story::Driver
{

void LayerManager::OnStart()
{
    // The master sends its colour and rotation through this link, so it must be set before either
    // is used.
    masterLayer->layerManager = this;
    layerTable->emplace(masterLayer->Name(), masterLayer);
    for (const Ref<SceneObject>& object : layers)
    {
        // An object without a layer is skipped. `emplace` keeps the first entry, so a repeated
        // name does not replace it.
        if (const Ref<ILayer> layer = object->GetComponent<ILayer>())
            layerTable->emplace(layer->Name(), layer);
    }
    const int contents = RenderLayers::Named(StoryContentsLayerName);
    for (const auto& [name, center] : imageLayers)
        childLayers->emplace(name, std::make_shared<ImageLayer>(name, center, masterLayer->Owner(), contents));
}

Ref<ILayer> LayerManager::FindLayer(std::string_view name) const
{
    // Configured layers come first and hide an image layer of the same name.
    if (const auto configured = layerTable->find(name); configured != layerTable->end())
        return configured->second;
    const auto child = childLayers->find(name);
    return child == childLayers->end() ? nullptr : child->second.get();
}

void LayerManager::ApplyMasterColorProperty(const ColorProperty& property)
{
    for (const auto& [name, layer] : *childLayers)
        layer->ApplyMaster(property);
}

void LayerManager::ApplyMasterRotation(Vec3 degrees)
{
    for (const auto& [name, layer] : *childLayers)
        layer->SetRotation(degrees);
}

}

#pragma once

#include "Vestra/Story/Driver/Layers/ImageLayer.h"
#include "Vestra/Story/Driver/Layers/MasterLayer.h"

#include <map>

namespace Vestra::Story::Driver
{

/// The render layer of the characters and the cut-in.
constexpr std::string_view StoryContentsLayerName = "StoryContents";

struct ImageLayerInfo
{
    std::string name;
    /// As shares of the stage's size, from its middle.
    Vec2 center;
};

/// Finds the layers of the stage by name. It registers them when it starts.
class LayerManager : public AbstractLayerManager
{
public:
    Ref<ILayer> GetMasterLayer() const override { return masterLayer; }
    void SetMasterLayer(Ref<ILayer> layer) override { masterLayer = layer.As<MasterLayer>(); }

    /// These two reach the image layers only, not the configured ones.
    void ApplyMasterColorProperty(const ColorProperty& property) override;
    void ApplyMasterRotation(Vec3 degrees) override;

    /// Each carries one layer component.
    std::vector<Ref<SceneObject>> layers;
    std::vector<ImageLayerInfo> imageLayers;

protected:
    void OnStart() override;
    Ref<ILayer> FindLayer(std::string_view name) const override;

private:
    Ref<MasterLayer> masterLayer;
    Transient<std::map<std::string, Ref<ILayer>, std::less<>>> layerTable;
    Transient<std::map<std::string, std::shared_ptr<ImageLayer>, std::less<>>> childLayers;
};

}

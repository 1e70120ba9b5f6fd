#pragma once

#include "Engine/Render/Camera.h"
#include "Vestra/Story/Driver/Layers/ImageLayer.h"
#include "Vestra/Story/Driver/Layers/MasterLayer.h"
#include "Vestra/Story/Driver/Layers/ScalingLayer.h"

namespace Vestra::Story::Driver
{

/// A background with a camera of its own. A change of the master's colour reaches it with its own next change.
class BackgroundLayer : public Component, public ImageHolder
{
public:
    std::string Name() const override { return name; }
    Vec3 Origin() const override { return Vec3(0); }
    Ref<ILayer> Parent() const override { return scalingLayer; }
    void Show() override;
    void Hide() override;

    void OptimizeAspect() { scalingLayer->Optimize(false); }
    void ExpandAspect() { scalingLayer->Expand(false); }

    std::string name;
    Ref<Camera> camera;
    Ref<MasterLayer> masterLayer;
    Ref<ScalingLayer> scalingLayer;

protected:
    Ref<SceneObject> ImageParent() const override { return Owner(); }
    int ImageRenderLayer() const override { return Owner()->Layer(); }
    ColorProperty FirstMasterColor() const override { return masterLayer->GetProperty(); }
};

}

/*
 * The master moves and scales its own object, but sends colour and rotation through the layer
 * manager to the image layers. Those calls need `layerManager`, which the manager sets when it
 * starts. The `Childrens` methods act on the child objects directly instead.
 */
#pragma once

#include "Vestra/Story/Driver/Layers/ColorPropertyLayer.h"
#include "Vestra/Story/Driver/Layers/ILayerManager.h"
#include "Vestra/Story/Driver/Layers/LayerComponent.h"

namespace Vestra::Story::Driver
{

/// The parent of the characters and the cut-in. Its colour and rotation go to their layers.
class MasterLayer : public LayerComponent, public ITransformableLayer, public ColorPropertyLayer
{
public:
    std::string Name() const override { return LayerName::Screen; }
    Rect GetRect() const override;

    void SetPosition(Vec3 position) override { Owner()->SetLocalPosition(position); }
    void SetPositionChildrens(Vec3 position) override;
    Vec3 GetScale() const override { return Owner()->LocalScale(); }
    void SetScale(Vec3 scale) override { Owner()->SetLocalScale(scale); }
    void SetScaleChildrens(Vec3 scale) override;
    Vec3 GetRotation() const override { return EulerAnglesOf(*Owner()); }
    // Turns the image layers and not this object, whose own angles `GetRotation` reads.
    void SetRotation(Vec3 degrees) override { layerManager->ApplyMasterRotation(degrees); }

    // Passes the present size back in, so only the size survives; the colour becomes white.
    void UnsetOutlineColor() override { SetOutlineColor(0, Color::White(), property.outlineSize, 0); }
    Color GetOutlineColor() const { return property.outlineColor; }
    // Sends the whole property, not just the part that changed.
    void ApplyColorProperty() override { layerManager->ApplyMasterColorProperty(property); }

    Ref<AbstractLayerManager> layerManager;

protected:
    void OnStart() override;

private:
    /// A quad over the stage.
    void CreateMesh();
    void SetupMaterial();
};

}

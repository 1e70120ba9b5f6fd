#pragma once

#include "Vestra/Story/Driver/Layers/ILayer.h"

namespace Vestra::Story::Driver
{

/// The colour operations of a layer that keeps a whole colour property and passes it on after each change.
class ColorPropertyLayer : public IColorOperationLayer
{
public:
    ColorProperty GetProperty() const override { return property; }
    void ResetColor() override;
    void SetOpacity(float opacity) override;
    void SetBrightness(float brightness) override;
    void SetChangeColor(int flag, float ratio) override;
    /// The flag stays.
    void UnsetChangeColor() override { SetChangeColor(property.changeColorFlag, 0); }
    void SetSaturation(Color color, float ratio) override;
    void UnsetSaturation() override;
    void SetOutlineColor(int flag, Color color, int size, float ratio) override;

    virtual void ApplyColorProperty() = 0;

protected:
    ColorProperty property;
};

}

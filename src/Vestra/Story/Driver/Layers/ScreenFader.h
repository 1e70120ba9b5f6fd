/*
 * Covers the stage by giving the image's material one colour, with the cover ratio as its alpha.
 * Colour and ratio are kept apart, so a fade can change the ratio alone.
 */
#pragma once

#include "Engine/UI/Image.h"
#include "Vestra/Story/Driver/Layers/LayerComponent.h"

namespace Vestra::Story::Driver
{

class AbstractScreenFader : public LayerComponent, public IColorOperationLayer
{
public:
    ColorProperty GetProperty() const override { return {}; }
    // Made pure again, so a fader cannot fall back on the empty default.
    void SetSaturation(Color color, float ratio) override = 0;
    void UnsetSaturation() override = 0;
};

/// Covers the stage with a colour: the saturation's ratio is how much.
class ScreenFader : public AbstractScreenFader
{
public:
    std::string Name() const override { return name; }
    void SetSaturation(Color color, float cover) override;
    // Keeps the colour, so a later `SetSaturationRatio` brings it back.
    void UnsetSaturation() override { SetSaturationRatio(0); }

    float SaturationRatio() const { return ratio; }
    void SetSaturationRatio(float cover);

    std::string name;
    Color saturationColor;

protected:
    void OnStart() override;

private:
    void SetFader();

    float ratio = 0;
};

}

/*
 * Each setter writes its own part of the one kept property, leaves the other parts alone, and then
 * calls `ApplyColorProperty`, which the derived class supplies. Settings therefore add up over
 * several calls.
 */
#include "Vestra/Story/Driver/Layers/ColorPropertyLayer.h"

namespace Vestra::Story::Driver
{

void ColorPropertyLayer::ResetColor()
{
    property.Reset();
    ApplyColorProperty();
}

void ColorPropertyLayer::SetOpacity(float opacity)
{
    property.opacity = opacity;
    ApplyColorProperty();
}

void ColorPropertyLayer::SetBrightness(float brightness)
{
    property.brightness = brightness;
    ApplyColorProperty();
}

void ColorPropertyLayer::SetChangeColor(int flag, float ratio)
{
    property.changeColorFlag = flag;
    property.changeColorRatio = ratio;
    ApplyColorProperty();
}

void ColorPropertyLayer::SetSaturation(Color color, float ratio)
{
    // Raised even for a ratio of 0; only `UnsetSaturation` or a reset takes it down.
    property.saturationFlag = true;
    property.saturationColor = color;
    property.saturationRatio = ratio;
    ApplyColorProperty();
}

void ColorPropertyLayer::UnsetSaturation()
{
    // The colour and ratio stay stored; only the flag drops.
    property.saturationFlag = false;
    ApplyColorProperty();
}

void ColorPropertyLayer::SetOutlineColor(int flag, Color color, int size, float ratio)
{
    property.outlineFlag = flag;
    property.outlineColor = color;
    property.outlineSize = size;
    property.outlineRatio = ratio;
    ApplyColorProperty();
}

}

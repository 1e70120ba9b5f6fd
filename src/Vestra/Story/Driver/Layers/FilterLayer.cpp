/*
 * Turns colour operations into a filter type and a colour on the image's material. All of them
 * write the same "_Color", so the last call wins.
 */
#include "Vestra/Story/Driver/Layers/FilterLayer.h"

namespace Vestra::Story::Driver
{

void FilterLayer::ResetColor()
{
    colorProperty.Reset();
    SetFilter(NoFilter, Color::Clear());
}

void FilterLayer::SetOpacity(float opacity)
{
    colorProperty.opacity = opacity;
    GetMaterial()->SetColor("_Color", Color::Black().WithAlpha(opacity));
}

void FilterLayer::SetBrightness(float brightness)
{
    // Full brightness needs no filter. The stored value is left as it was: after 0.4 and then 1,
    // it still reads 0.4.
    if (brightness >= 1)
        return Hide();
    colorProperty.brightness = brightness;
    SetFilter(DarknessFilter, Color::Black().WithAlpha(brightness));
    Show();
}

void FilterLayer::SetSaturation(Color color, float ratio)
{
    // The ratio only switches the filter: 0.3 and 1 look the same.
    if (ratio == 0)
        return Hide();
    colorProperty.saturationColor = color;
    SetFilter(BloomFilter, color);
    Show();
}

void FilterLayer::SetFilter(int type, Color color)
{
    GetMaterial()->SetInt(FilterTypeName, type);
    GetMaterial()->SetColor("_Color", color);
}

}

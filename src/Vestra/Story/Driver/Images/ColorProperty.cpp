/*
 * Sets up the colours of stage images and merges a layer's own with its master's. Compose builds a
 * new value field by field and leaves both inputs alone. A positive master flag or outline size
 * wins, the change and outline ratios multiply where both are positive, and tints are averaged, so
 * swapping the two sides can change the result.
 */
#include "Vestra/Story/Driver/Images/ColorProperty.h"

namespace Vestra::Story::Driver
{

namespace
{

// Zero or below counts as unset: own 2 with master 0 stays 2, while own 2 with master 3 becomes 3.
template <class T>
T MasterIfSet(T own, T master)
{
    return master > 0 ? master : own;
}

// The inner call picks the side that is set, and the product replaces it only when positive. Own
// 0.5 and master 0.5 give 0.25, but own 0 and master 0.8 give 0.8, not 0.
float ProductOrEither(float own, float master)
{
    return MasterIfSet(MasterIfSet(own, master), own * master);
}

}

ColorProperty ColorProperty::Create()
{
    ColorProperty property;
    property.Reset();
    return property;
}

void ColorProperty::Reset()
{
    opacity = brightness = 1;
    changeColorFlag = 0;
    changeColorRatio = saturationRatio = 0;
    saturationFlag = false;
    saturationColor = Color::White();
}

ColorProperty ColorProperty::WithoutConversion() const
{
    // Outline size, tint ratio and both colours keep their values, so == can still tell two such
    // copies apart.
    ColorProperty plain = Duplicate();
    plain.changeColorFlag = plain.outlineFlag = 0;
    plain.changeColorRatio = plain.outlineRatio = 0;
    plain.saturationFlag = false;
    return plain;
}

ColorProperty ColorProperty::Compose(const ColorProperty& master) const
{
    return {.opacity = ComposeOpacity(master),
            .brightness = ComposeBrightness(master),
            .changeColorFlag = ComposeColorChangeFlag(master),
            .changeColorRatio = ComposeColorChangeRatio(master),
            .saturationFlag = ComposeSaturationFlag(master),
            .saturationColor = ComposeSaturationColor(master),
            .saturationRatio = ComposeSaturationRatio(master),
            .outlineFlag = ComposeOutlineFlag(master),
            .outlineColor = ComposeOutlineColor(master),
            .outlineSize = ComposeOutlineSize(master),
            .outlineRatio = ComposeOutlineRatio(master)};
}

int ColorProperty::ComposeColorChangeFlag(const ColorProperty& master) const
{
    return MasterIfSet(changeColorFlag, master.changeColorFlag);
}

float ColorProperty::ComposeColorChangeRatio(const ColorProperty& master) const
{
    return ProductOrEither(changeColorRatio, master.changeColorRatio);
}

// This layer's own flag is not asked: a red master tint over an own white gives (1, 0.5, 0.5).
Color ColorProperty::ComposeSaturationColor(const ColorProperty& master) const
{
    return master.saturationFlag ? Lerp(saturationColor, master.saturationColor, 0.5f) : saturationColor;
}

float ColorProperty::ComposeSaturationRatio(const ColorProperty& master) const
{
    return master.saturationFlag ? (saturationRatio + master.saturationRatio) / 2 : saturationRatio;
}

int ColorProperty::ComposeOutlineFlag(const ColorProperty& master) const
{
    return MasterIfSet(outlineFlag, master.outlineFlag);
}

Color ColorProperty::ComposeOutlineColor(const ColorProperty& master) const
{
    return master.outlineFlag == 1 ? Lerp(outlineColor, master.outlineColor, 0.5f) : outlineColor;
}

int ColorProperty::ComposeOutlineSize(const ColorProperty& master) const
{
    return MasterIfSet(outlineSize, master.outlineSize);
}

float ColorProperty::ComposeOutlineRatio(const ColorProperty& master) const
{
    return ProductOrEither(outlineRatio, master.outlineRatio);
}

}

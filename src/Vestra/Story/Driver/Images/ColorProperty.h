#pragma once

#include "Engine/Core/Math.h"

#include <optional>

namespace Vestra::Story::Driver
{

/// How a stage image is coloured. A plain one has every field zero; `Create` gives the one that changes nothing.
struct ColorProperty
{
    /// The values of `changeColorFlag`.
    static constexpr int Mono = 1, Sepia = 2, Nega = 3;

    static ColorProperty Create();

    /// Leaves the outline as it is.
    void Reset();
    ColorProperty Duplicate() const { return *this; }
    /// Opacity and brightness alone.
    ColorProperty WithoutConversion() const;

    /// This layer's colour under that of the master layer.
    ColorProperty Compose(const ColorProperty& master) const;
    ColorProperty Compose(const std::optional<ColorProperty>& master) const
    {
        return master ? Compose(*master) : *this;
    }

    float ComposeOpacity(const ColorProperty& master) const { return opacity * master.opacity; }
    float ComposeBrightness(const ColorProperty& master) const { return brightness * master.brightness; }
    int ComposeColorChangeFlag(const ColorProperty& master) const;
    float ComposeColorChangeRatio(const ColorProperty& master) const;
    bool ComposeSaturationFlag(const ColorProperty& master) const { return saturationFlag || master.saturationFlag; }
    Color ComposeSaturationColor(const ColorProperty& master) const;
    float ComposeSaturationRatio(const ColorProperty& master) const;
    int ComposeOutlineFlag(const ColorProperty& master) const;
    Color ComposeOutlineColor(const ColorProperty& master) const;
    int ComposeOutlineSize(const ColorProperty& master) const;
    float ComposeOutlineRatio(const ColorProperty& master) const;

    bool operator==(const ColorProperty&) const = default;

    float opacity = 0;
    float brightness = 0;
    int changeColorFlag = 0;
    float changeColorRatio = 0;
    /// A tint towards `saturationColor`.
    bool saturationFlag = false;
    Color saturationColor = Color::Clear();
    float saturationRatio = 0;
    int outlineFlag = 0;
    Color outlineColor = Color::Clear();
    int outlineSize = 0;
    float outlineRatio = 0;
};

}

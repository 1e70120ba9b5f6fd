/*
 * Holds the materials of one image along with the colour property last applied to them, and offers
 * both a full Apply and direct setters for single effects. The subclasses decide which materials
 * go in and how an outline is written.
 */
#pragma once

#include "Engine/Render/Material.h"
#include "Vestra/Story/Driver/Images/ColorProperty.h"

namespace Vestra::Story::Driver
{

/// Writes a colour property into the materials of an image.
class AbstractImageColor
{
public:
    virtual ~AbstractImageColor() = default;

    /// The one that was last applied.
    const ColorProperty& Property() const { return property; }
    void Apply(const ColorProperty& next);

    // The direct setters write to the materials and leave Property() unchanged, so the two can
    // differ until the next Apply.
    void SetRealOpacity(float opacity);
    void SetRealBrightness(float brightness);
    void SetRealChangeColor(int flag, float ratio);
    void UnsetRealChangeColor() { SetRealChangeColor(0, 0); }
    void SetRealSaturation(Color color, float ratio);
    void UnsetRealSaturation();
    virtual void SetRealOutlineColor(int flag, Color color, int size, float ratio) = 0;
    virtual void UnsetRealOutlineColor() = 0;
    void SetTextureOffset(Vec2 offset);

protected:
    explicit AbstractImageColor(std::vector<MaterialPtr> materials) : materials(std::move(materials)) {}

    // Must hold no null once construction is done, as the setters dereference each entry.
    std::vector<MaterialPtr> materials;

private:
    void UpdateOpacity(const ColorProperty& next);
    void UpdateBrightness(const ColorProperty& next);
    void UpdateChangeColor(const ColorProperty& next);
    void UpdateSaturation(const ColorProperty& next);
    void UpdateOutlineColor(const ColorProperty& next);

    ColorProperty property;
};

class GenericImageAttribute final : public AbstractImageColor
{
public:
    explicit GenericImageAttribute(MaterialPtr material) : AbstractImageColor({std::move(material)}) {}

    void SetRealOutlineColor(int flag, Color color, int size, float ratio) override;
    void UnsetRealOutlineColor() override;
};

// With no material in any part the list is empty, and the setters then do nothing.
class CharacterImageAttribute final : public AbstractImageColor
{
public:
    /// Any part may be missing. The face may be drawn in parts, each of its own material.
    CharacterImageAttribute(MaterialPtr body, std::vector<MaterialPtr> face, MaterialPtr back, MaterialPtr front);

    void SetRealOutlineColor(int flag, Color color, int size, float ratio) override;
    // Sets the size to 0 as well, where the generic class keeps it.
    void UnsetRealOutlineColor() override { SetRealOutlineColor(0, Color::White(), 0, 0); }
};

}

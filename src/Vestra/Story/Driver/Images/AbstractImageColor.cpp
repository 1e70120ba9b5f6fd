/*
 * Copies each group of a colour property into the stored one, then writes it to the materials as
 * shader values. Apply runs through all the groups, while the SetReal methods touch the materials
 * alone and leave the stored property behind. Outlines differ by subclass: the generic one writes
 * to its front material, the character one to all of its parts, and the two use different shader
 * names.
 */
#include "Vestra/Story/Driver/Images/AbstractImageColor.h"

namespace Vestra::Story::Driver
{

void AbstractImageColor::Apply(const ColorProperty& next)
{
    UpdateOpacity(next);
    UpdateBrightness(next);
    UpdateChangeColor(next);
    UpdateSaturation(next);
    UpdateOutlineColor(next);
}

void AbstractImageColor::UpdateOpacity(const ColorProperty& next)
{
    property.opacity = next.opacity;
    SetRealOpacity(next.opacity);
}

void AbstractImageColor::UpdateBrightness(const ColorProperty& next)
{
    property.brightness = next.brightness;
    SetRealBrightness(next.brightness);
}

void AbstractImageColor::UpdateChangeColor(const ColorProperty& next)
{
    property.changeColorFlag = next.changeColorFlag;
    property.changeColorRatio = next.changeColorRatio;
    SetRealChangeColor(next.changeColorFlag, next.changeColorRatio);
}

void AbstractImageColor::UpdateSaturation(const ColorProperty& next)
{
    property.saturationFlag = next.saturationFlag;
    property.saturationColor = next.saturationColor;
    property.saturationRatio = next.saturationRatio;
    // With the flag at 0, colour and ratio are stored but not written: the materials keep their
    // former values and only their flag is cleared.
    if (next.saturationFlag)
        SetRealSaturation(next.saturationColor, next.saturationRatio);
    else
        UnsetRealSaturation();
}

/// Always, since a flag of 0 is how an outline goes.
void AbstractImageColor::UpdateOutlineColor(const ColorProperty& next)
{
    property.outlineFlag = next.outlineFlag;
    property.outlineColor = next.outlineColor;
    property.outlineSize = next.outlineSize;
    property.outlineRatio = next.outlineRatio;
    SetRealOutlineColor(next.outlineFlag, next.outlineColor, next.outlineSize, next.outlineRatio);
}

void AbstractImageColor::SetRealOpacity(float opacity)
{
    for (const MaterialPtr& material : materials)
        material->SetFloat("_Opaque", opacity);
}

void AbstractImageColor::SetRealBrightness(float brightness)
{
    for (const MaterialPtr& material : materials)
        material->SetFloat("_Brightness", brightness);
}

void AbstractImageColor::SetRealChangeColor(int flag, float ratio)
{
    for (const MaterialPtr& material : materials)
    {
        material->SetInt("_ChangeColorFlag", flag);
        material->SetFloat("_ChangeColorRatio", ratio);
    }
}

void AbstractImageColor::SetRealSaturation(Color color, float ratio)
{
    for (const MaterialPtr& material : materials)
    {
        material->SetInt("_SaturationFlag", 1);
        material->SetColor("_SaturationColor", color);
        material->SetFloat("_SaturationRatio", ratio);
    }
}

void AbstractImageColor::UnsetRealSaturation()
{
    for (const MaterialPtr& material : materials)
        material->SetInt("_SaturationFlag", 0);
}

void AbstractImageColor::SetTextureOffset(Vec2 offset)
{
    for (const MaterialPtr& material : materials)
        material->SetMainTextureOffset(offset);
}

void GenericImageAttribute::SetRealOutlineColor(int flag, Color color, int size, float ratio)
{
    // There must be a material at the front, and it must not be null; neither is tested here.
    Material& material = *materials.front();
    material.SetInt("_ChangeOutlineColorFlag", flag);
    material.SetColor("_ChangeOutlineColor", color);
    material.SetInt("_OutlineSize", size);
    material.SetFloat("_ChangeOutlineColorRatio", ratio);
}

void GenericImageAttribute::UnsetRealOutlineColor()
{
    // The size is read back from the material, so that only flag, colour and ratio are reset.
    SetRealOutlineColor(0, Color::White(), materials.front()->GetInt("_OutlineSize"), 0);
}

CharacterImageAttribute::CharacterImageAttribute(MaterialPtr body, std::vector<MaterialPtr> face, MaterialPtr back,
                                                 MaterialPtr front)
    : AbstractImageColor({std::move(body), std::move(back), std::move(front)})
{
    // Missing face parts have to go before the loop, which dereferences each one.
    std::erase(face, nullptr);
    for (const MaterialPtr& part : face)
        part->SetInt("_AlphaBinarization", 1);
    // The face goes in right behind the body while the list still has its three slots, nulls
    // included. If the nulls were erased first, a character with no body or layers would leave an
    // empty list, and begin() + 1 would lie past its end. A body, two face parts and a front layer
    // end up as body, face, face, front.
    materials.insert(materials.begin() + 1, face.begin(), face.end());
    // From here on the loops over the materials can dereference each entry without a test.
    std::erase(materials, nullptr);
}

void CharacterImageAttribute::SetRealOutlineColor(int flag, Color color, int size, float ratio)
{
    for (const MaterialPtr& material : materials)
    {
        material->SetInt("_OutlineFlag", flag);
        material->SetColor("_OutlineColor", color);
        material->SetInt("_OutlineSize", size);
        material->SetFloat("_OutlineRatio", ratio);
    }
}

}

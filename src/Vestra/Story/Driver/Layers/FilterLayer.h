/*
 * A layer over the stage that works by one image and its material. The image is switched on by a
 * brightness below 1 or a saturation ratio other than 0, and off by the opposite. Darkness and
 * bloom share that image, so only one of them shows at a time.
 */
#pragma once

#include "Engine/UI/Image.h"
#include "Vestra/Story/Driver/Layers/LayerComponent.h"

namespace Vestra::Story::Driver
{

/// Darkens or whitens the whole stage through the image on its object.
class FilterLayer : public LayerComponent, public IColorOperationLayer
{
public:
    static constexpr std::string_view FilterTypeName = "_FilterType";
    static constexpr int NoFilter = 0, DarknessFilter = 1, BloomFilter = 2;

    std::string Name() const override { return layerName; }
    Rect GetRect() const override { return Owner()->LocalRect(); }
    // Switches only the image component; the object itself stays active, unlike in
    // `LayerComponent`.
    void Show() override { GetImage()->SetEnabled(true); }
    void Hide() override { GetImage()->SetEnabled(false); }

    ColorProperty GetProperty() const override { return colorProperty; }
    void ResetColor() override;
    void SetOpacity(float opacity) override;
    void SetBrightness(float brightness) override;
    void SetSaturation(Color color, float ratio) override;
    // Hides whatever filter is showing, darkness included.
    void UnsetSaturation() override { Hide(); }

    const MaterialPtr& GetMaterial() const { return GetImage()->OwnMaterial(); }

    std::string layerName;

private:
    // Looked up on each call. The object must carry an `Image`, since the callers use the result
    // unchecked.
    Ref<Image> GetImage() const { return Owner()->GetComponent<Image>(); }
    void SetFilter(int type, Color color);

    ColorProperty colorProperty = ColorProperty::Create();
};

}

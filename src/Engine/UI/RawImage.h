#pragma once

#include "Engine/UI/Graphic.h"

namespace Engine
{

/// Shows a texture, or a part of one. Without a texture or a material it shows nothing.
class RawImage : public Graphic
{
public:
    /// What happens when the picture and the rectangle differ in shape.
    enum class Fit
    {
        Stretch,
        /// All of the picture shows, centred.
        Contain,
        /// All of the rectangle is covered, and the picture is cropped about its centre.
        Cover,
    };

    const TexturePtr& GetTexture() const { return texture; }
    void SetTexture(TexturePtr value);

    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect value);

    void SetFit(Fit value);
    /// One unit for each pixel shown.
    void SetNativeSize();

protected:
    void BuildGeometry(Geometry& geometry) override;

private:
    TexturePtr texture;
    Rect uvRect{0, 0, 1, 1};
    Fit fit = Fit::Stretch;
};

}

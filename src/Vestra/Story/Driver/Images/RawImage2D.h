#pragma once

#include "Vestra/Story/Driver/Images/AbstractImage2DBase.h"
#include "Vestra/Story/Driver/Images/AbstractImageColor.h"
#include "Vestra/Story/Driver/Images/RawImageRenderer.h"

namespace Vestra::Story::Driver
{

/// A background, still or cut-in.
class RawImage2D : public AbstractImage2DBase
{
public:
    /// The object's `RawImageRenderer` must have its texture by now.
    void Init() override;
    void Clear() override;

    /// The picture turns inside its quad, so that a background leaves no corner of the screen bare.
    void SetRotation(Vec3 degrees) override;
    /// In texture coordinates a second.
    void SetUvScrollVelocity(Vec2 velocity) override;
    void SetTextureOffset(Vec2 offset);

protected:
    void OnFrame() override;
    void SetColorPropertyInner(const ColorProperty& property) override { attribute.value().Apply(property); }

private:
    std::optional<GenericImageAttribute> attribute;
    bool isScrolling = false;
    Vec2 uvScrollVelocity{0};
    Vec2 uvOffset{0};
    Ref<RawImageRenderer> imageRenderer;
};

}

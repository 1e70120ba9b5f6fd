#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutTypes.h"

namespace Engine
{

/// Shows a sprite, or a plain colour when it has none. A sprite without borders wants its own size.
class Image : public Graphic, public ILayoutSource
{
public:
    enum class Type
    {
        Simple,
        /// The sprite's borders keep their size. The same as `Simple` for a sprite without any.
        Sliced,
        /// Only a part of the sliced picture shows.
        Filled,
    };

    /// The radial one runs clockwise from the top.
    enum class FillMethod
    {
        FromLeft,
        FromRight,
        FromBottom,
        FromTop,
        Radial
    };

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value);
    /// Shown in place of the sprite while it is set: a button's pressed or disabled look.
    void SetOverrideSprite(SpritePtr value);
    const SpritePtr& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }

    void SetType(Type value) { Change(type, value); }
    /// Also makes the type `Filled`.
    void SetFillMethod(FillMethod value);
    float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float value);

    /// Shows the whole sprite undistorted, centred in the rectangle.
    void SetPreserveAspect(bool value) { Change(preserveAspect, value); }
    /// For an image whose sprite comes later: it shows nothing until then.
    void SetBlankWithoutSprite(bool value) { Change(blankWithoutSprite, value); }
    /// Drawn at whole pixels wherever it is placed, as glyphs are: a picture that keeps moving by fractions of a pixel
    /// then shows a few places over and over, each drawn once.
    void SetSnapsToPixels(bool value) { Change(snapsToPixels, value); }
    void SetNativeSize();

    std::optional<Extent> Measure(Axis axis) const override;

protected:
    void BuildGeometry(Geometry& geometry) override;

private:
    template <class T>
    void Change(T& field, T value)
    {
        if (std::exchange(field, value) != value)
            Invalidate();
    }

    Rect DrawnArea() const;
    Rect FilledPart(Rect area) const;

    SpritePtr sprite;
    SpritePtr overrideSprite;
    Type type = Type::Sliced;
    FillMethod fillMethod = FillMethod::FromLeft;
    float fillAmount = 1;
    bool preserveAspect = false;
    bool blankWithoutSprite = false;
    bool snapsToPixels = false;
};

}

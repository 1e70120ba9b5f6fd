#pragma once

#include "Engine/Core/Math.h"

namespace Vestra::Story::Driver
{

/// Where an image goes, in terms of the rectangle of the layer that it is on.
class ImagePosition
{
public:
    enum class Kind
    {
        Absolute = -1,
        Origin,
        RightOfOutside,
        LeftOfOutside,
        BeneathTheBase,
        AboveTheCeiling,
        RightFit,
        LeftFit,
        TopFit,
        BottomFit,
        NormalizedPosition,
    };

    static const ImagePosition Center, Origin, RightOfOutside, LeftOfOutside, BeneathTheBase, AboveTheCeiling, RightFit,
        LeftFit, TopFit, BottomFit;

    /// In widths of the parent: x from -1 at its left edge to 1 at its right, y up from standing on its base.
    static constexpr ImagePosition NormalizedPosition(float x, float y, float z)
    {
        return {Kind::NormalizedPosition, x, y, z};
    }

    /// `yPosition` is a share of the parent's height; 0 leaves the height to the layer's origin.
    constexpr explicit ImagePosition(Kind kind, float yPosition = 0) : kind(kind), yPosition(yPosition) {}
    constexpr ImagePosition(Kind kind, float x, float y, float z) : kind(kind), position(x, y, z) {}
    constexpr ImagePosition(float x, float y, float z) : ImagePosition(Kind::Absolute, x, y, z) {}

    ImagePosition OverrideYPosition(float y) const { return ImagePosition(kind, y); }
    bool IsConcrete() const { return kind == Kind::Absolute; }

    /// Where the image's centre goes; z is 0.
    Vec3 GetRealPosition(Rect parent, Vec2 layerOrigin, Rect image) const;

    bool operator==(const ImagePosition&) const = default;

private:
    Kind kind;
    Vec3 position{0, 0, 0};
    float yPosition = 0;
};

inline const ImagePosition ImagePosition::Center{Kind::Absolute};
inline const ImagePosition ImagePosition::Origin{Kind::Origin};
inline const ImagePosition ImagePosition::RightOfOutside{Kind::RightOfOutside};
inline const ImagePosition ImagePosition::LeftOfOutside{Kind::LeftOfOutside};
inline const ImagePosition ImagePosition::BeneathTheBase{Kind::BeneathTheBase};
inline const ImagePosition ImagePosition::AboveTheCeiling{Kind::AboveTheCeiling};
inline const ImagePosition ImagePosition::RightFit{Kind::RightFit};
inline const ImagePosition ImagePosition::LeftFit{Kind::LeftFit};
inline const ImagePosition ImagePosition::TopFit{Kind::TopFit};
inline const ImagePosition ImagePosition::BottomFit{Kind::BottomFit};

}

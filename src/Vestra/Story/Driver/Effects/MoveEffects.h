/*
 * Declares the effects that move a layer straight, move it on a curve or scroll its picture. The
 * moves hold their targets as ImagePosition values until the start, then work with the coordinates
 * found there for the rest of the run.
 */
#pragma once

#include "Vestra/Story/Driver/Effects/LayerEffectBase.h"
#include "Vestra/Story/Driver/Images/ImagePosition.h"
#include "Vestra/Story/Driver/Libs/Easings.h"

namespace Vestra::Story::Driver
{

// Moves a layer from where it is at the start to a target, with easing. The layer is also shown,
// and its depth stays the same.
class MoveEffect : public LayerEffectBase<IRelocatableLayer>
{
public:
    MoveEffect(std::string layerName, ImagePosition target, float seconds, EasingMap easingMap = EaseUpCos());

private:
    bool StartInner(StageContext& context, IRelocatableLayer& layer) override;
    bool UpdateInner(StageContext& context, IRelocatableLayer& layer) override;
    void FlushInner(StageContext& context, IRelocatableLayer& layer) override;

    ImagePosition imagePosition;
    EasingMap easingMap;
    // Both are overwritten in StartInner, so the zeros are never used as places.
    EasableVec3 start{0}, end{0};
    DurationFunction duration;
};

/// Moves a layer from `a` to `c` on a curve that is drawn towards `b`. A missing end is where the layer is.
class BezierMoveEffect : public LayerEffectBase<IRelocatableLayer>
{
public:
    BezierMoveEffect(std::string layerName, ImagePosition halfway, float seconds);
    BezierMoveEffect(std::string layerName, std::optional<ImagePosition> a, ImagePosition b,
                     std::optional<ImagePosition> c, float seconds);

private:
    bool StartInner(StageContext& context, IRelocatableLayer& layer) override;
    bool UpdateInner(StageContext& context, IRelocatableLayer& layer) override;
    void FlushInner(StageContext& context, IRelocatableLayer& layer) override;
    void Place(IRelocatableLayer& layer) const;

    // Empty means the layer's own position at the start of the move, not at construction.
    std::optional<ImagePosition> a;
    ImagePosition b;
    std::optional<ImagePosition> c;
    DurationFunction duration;
    Vec3 start{0}, halfway{0};
    // Optional because the curve can be built only when the three points are known. StartInner
    // fills it before Place reads it.
    std::optional<CatmullRom<Vec3>> catmull;
};

/// Sets the speed at which a layer's picture scrolls from now on.
class UvScrollEffect : public LayerEffectBase<ITexturedLayer>
{
public:
    UvScrollEffect(std::string layerName, Vec2 velocity) : LayerEffectBase(std::move(layerName)), velocity(velocity) {}

private:
    bool StartInner(StageContext& context, ITexturedLayer& layer) override;
    // Not reached through the base class, since StartInner answers false and leaves the effect
    // idle.
    bool UpdateInner(StageContext&, ITexturedLayer&) override { return false; }
    void FlushInner(StageContext&, ITexturedLayer&) override {}

    Vec2 velocity;
};

}

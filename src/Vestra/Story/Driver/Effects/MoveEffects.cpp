/*
 * Moves layers over the stage and sets how their pictures scroll. Stage positions become real
 * coordinates only in StartInner, because that needs the stage's and the layer's rectangles. Each
 * update then advances the duration first and places the layer from it, and a flush does the same
 * from the end of the duration.
 */
#include "Vestra/Story/Driver/Effects/MoveEffects.h"

#include "Engine/Core/Clock.h"

namespace Vestra::Story::Driver
{

namespace
{

/// The layer keeps its depth.
Vec3 RealPosition(const ImagePosition& position, const StageContext& context, const ILayer& layer)
{
    // The master layer's rectangle serves as the stage. A layer at depth 5 whose target works out
    // at (100, 40) goes to (100, 40, 5).
    const Rect stage = context.layerManager->GetMasterLayer()->GetRect();
    return {Vec2(position.GetRealPosition(stage, layer.Origin(), layer.GetRect())), layer.GetPosition().z};
}

}

MoveEffect::MoveEffect(std::string layerName, ImagePosition target, float seconds, EasingMap easingMap)
    : LayerEffectBase(std::move(layerName)), imagePosition(target), easingMap(std::move(easingMap)), duration(seconds)
{
}

bool MoveEffect::StartInner(StageContext& context, IRelocatableLayer& layer)
{
    // Read at the start and not in the constructor, so the move begins wherever the layer stands
    // by then.
    start = layer.GetPosition();
    end = RealPosition(imagePosition, context, layer);
    layer.Show();
    return true;
}

bool MoveEffect::UpdateInner(StageContext&, IRelocatableLayer& layer)
{
    duration.Update(Time::Delta());
    layer.SetPosition(Easing::Interpolate(easingMap, start, end, duration));
    return !duration.IsFinished();
}

void MoveEffect::FlushInner(StageContext&, IRelocatableLayer& layer)
{
    duration.Flush();
    layer.SetPosition(Easing::Interpolate(easingMap, start, end, duration));
}

// Both ends are missing, so the layer leaves its place and comes back to it.
BezierMoveEffect::BezierMoveEffect(std::string layerName, ImagePosition halfway, float seconds)
    : BezierMoveEffect(std::move(layerName), std::nullopt, halfway, std::nullopt, seconds)
{
}

BezierMoveEffect::BezierMoveEffect(std::string layerName, std::optional<ImagePosition> a, ImagePosition b,
                                   std::optional<ImagePosition> c, float seconds)
    : LayerEffectBase(std::move(layerName)), a(a), b(b), c(c), duration(seconds)
{
}

bool BezierMoveEffect::StartInner(StageContext& context, IRelocatableLayer& layer)
{
    const auto place = [&](const std::optional<ImagePosition>& position) {
        return position ? RealPosition(*position, context, layer) : layer.GetPosition();
    };
    // All three points are taken before the layer moves, so a missing `a` and a missing `c` give
    // the same place.
    start = place(a);
    halfway = place(b);
    catmull.emplace(start, halfway, place(c));
    return true;
}

bool BezierMoveEffect::UpdateInner(StageContext&, IRelocatableLayer& layer)
{
    duration.Update(Time::Delta());
    Place(layer);
    return !duration.IsFinished();
}

void BezierMoveEffect::FlushInner(StageContext&, IRelocatableLayer& layer)
{
    duration.Flush();
    Place(layer);
}

// Needs StartInner to have run, since it reads `catmull` without a check. Time goes in without
// easing.
void BezierMoveEffect::Place(IRelocatableLayer& layer) const
{
    // The curve's offsets, added to the way from a to b, make the quadratic Bézier curve of the three points.
    layer.SetPosition(Lerp(start, halfway, duration.Value()) + catmull->GetPoint(duration.Value()));
}

// Done at once: the layer keeps the velocity, and the effect has nothing left to update.
bool UvScrollEffect::StartInner(StageContext&, ITexturedLayer& layer)
{
    layer.SetUvScrollVelocity(velocity);
    return false;
}

}

/*
 * Scales layers over time, and for ZoomEffect pans them too, through a list of steps. The base
 * class advances the duration and calls the virtual Apply, so ZoomEffect reuses its update and
 * flush with its own way of placing the layer. BeginStep loads one step into the shared duration,
 * easing and end points, and each step builds on the ends of the one before.
 */
#include "Vestra/Story/Driver/Effects/ZoomEffects.h"

#include "Engine/Core/Clock.h"

namespace Vestra::Story::Driver
{

namespace
{

struct Span
{
    float start, end;
};

/// What a step leaves out carries on from before it.
Span StepAlong(float start, float target, float previousEnd)
{
    // NaN marks a value as left out. After an end of 1.5, a missing start with target 2 runs from
    // 1.5 to 2, and a start of 1 without a target stays at 1.
    const float from = std::isnan(start) ? previousEnd : start;
    return {from, std::isnan(target) ? from : target};
}

}

LayerZoomEffectBase::LayerZoomEffectBase(std::string layerName, Vec3 start, Vec3 max, float seconds)
    : LayerEffectBase(std::move(layerName)), duration(seconds), startScale(start), endScale(max)
{
}

void LayerZoomEffectBase::Apply(ITransformableLayer& layer) const
{
    // Goes through the easing even at the end, because an easing need not finish on endScale:
    // ZoomInOutEffect's comes back down.
    layer.SetScale(Easing::Interpolate(easingMap, startScale, endScale, duration));
}

bool LayerZoomEffectBase::StartInner(StageContext&, ITransformableLayer&)
{
    // Fetched here because a base constructor cannot reach a derived class's override.
    easingMap = GetEasingMap();
    return true;
}

bool LayerZoomEffectBase::UpdateInner(StageContext&, ITransformableLayer& layer)
{
    duration.Update(Time::Delta());
    Apply(layer);
    return !duration.IsFinished();
}

void LayerZoomEffectBase::FlushInner(StageContext&, ITransformableLayer& layer)
{
    duration.Flush();
    Apply(layer);
}

ZoomInOutEffect::ZoomInOutEffect(std::string layerName, Argument argument)
    : LayerZoomEffectBase(std::move(layerName), argument.start, argument.max, argument.duration), apex(argument.apex)
{
}

ZoomEffect::ZoomEffect(std::string layerName, std::vector<IZoom> zoomList)
    : LayerZoomEffectBase(std::move(layerName)), zoomList(std::move(zoomList))
{
    // Throws std::out_of_range for an empty list. Values the first step leaves out come from the
    // defaults, position 0 and scale 1.
    BeginStep(0);
}

void ZoomEffect::BeginStep(std::size_t step)
{
    // Set first, since GetEasingMap reads the step at this index.
    index = step;
    const IZoom& zoom = zoomList.at(index);
    // Panning to the right moves the picture to the left.
    const Span x = StepAlong(-zoom.zoom_start_x, -zoom.zoom_target_x, endPos.x);
    // All three spans are worked out before endPos and endScale are overwritten, because they read
    // the previous step's ends from there.
    const Span y = StepAlong(zoom.zoom_start_y, zoom.zoom_target_y, endPos.y);
    const Span scale = StepAlong(zoom.zoom_start_scale, zoom.zoom_target_scale, endScale.x);
    startPos = {x.start, y.start, 0};
    endPos = {x.end, y.end, 0};
    startScale = {scale.start, scale.start, 1};
    endScale = {scale.end, scale.end, 1};
    duration = DurationFunction(zoom.zoom_duration);
    easingMap = ZoomEffect::GetEasingMap();
}

EasingMap ZoomEffect::GetEasingMap() const
{
    // Any number other than those of the two cases is treated as linear.
    switch (static_cast<EasingEffect>(zoomList[index].zoom_effect))
    {
    case EasingEffect::EaseIn: return EaseInExpo();
    case EasingEffect::EaseOut: return EaseOutExpo();
    default: return Linear();
    }
}

void ZoomEffect::Apply(ITransformableLayer& layer) const
{
    const Vec3 position = Easing::Interpolate(easingMap, startPos, endPos, duration);
    const Vec3 scale = Easing::Interpolate(easingMap, startScale, endScale, duration);
    // The whole screen is zoomed through its children, not by scaling the layer itself.
    if (GetLayerName() == LayerName::Screen)
    {
        // The scale first: where a character stands depends on it.
        layer.SetScaleChildrens(scale);
        layer.SetPositionChildrens(position);
    }
    else
    {
        layer.SetPosition(position);
        layer.SetScale(scale);
    }
}

// The base's answer is ignored, as it would end the effect after the first step. Beginning a step
// takes an update of its own, which neither advances time nor places the layer. The effect ends
// one update after its last step finishes.
bool ZoomEffect::UpdateInner(StageContext& context, ITransformableLayer& layer)
{
    if (!duration.IsFinished())
        LayerZoomEffectBase::UpdateInner(context, layer);
    else if (index + 1 < zoomList.size())
        BeginStep(index + 1);
    else
        return false;
    return true;
}

void ZoomEffect::FlushInner(StageContext& context, ITransformableLayer& layer)
{
    // Through every step, so that what the last one leaves out ends as it would have untouched.
    while (index + 1 < zoomList.size())
        BeginStep(index + 1);
    // Has to follow the loop, because BeginStep replaces the duration that this call brings to its
    // end.
    LayerZoomEffectBase::FlushInner(context, layer);
}

}

/*
 * Changes a layer's brightness, colour, opacity, saturation or outline over time. The timed
 * effects advance a duration by the frame's delta, set the layer from its value and return true
 * until it is finished. A flush skips the time and sets an end state directly. The small functions
 * at the top build the curve of a flash out of pieces that are zero outside their own span.
 */
#include "Vestra/Story/Driver/Effects/ColorEffects.h"

#include "Engine/Core/Clock.h"
#include "Vestra/Story/Driver/Services/ClearLayerService.h"
#include "Vestra/Utilities/NumberExtensions.h"

namespace Vestra::Story::Driver
{

namespace
{

// The end is left out, so pieces that meet at a time don't both count there. An empty span
// contains no time at all, which also keeps LinearUp from dividing by zero.
bool Included(float start, float end, float time)
{
    return start <= time && time < end;
}

float LinearUp(float start, float end, float time)
{
    return Included(start, end, time) ? (time - start) / (end - start) : 0;
}

float Flat(float start, float end, float time)
{
    return Included(start, end, time) ? 1 : 0;
}

// One minus the rise within the span, and 0 outside it: from 0.5 to 1, a time of 0.75 gives 1 -
// 0.5 = 0.5.
float LinearDown(float start, float end, float time)
{
    return Flat(start, end, time) - LinearUp(start, end, time);
}

// Rises until `top`, holds 1 until `fall` and sinks to 0 at `end`. The pieces can simply be added
// because no two of them cover the same time.
float Pulse(float start, float top, float fall, float end, float time)
{
    return LinearUp(start, top, time) + Flat(top, fall, time) + LinearDown(fall, end, time);
}

}

BrightnessEffect::BrightnessEffect(std::string layerName, float brightness)
    : ColorEffectBase(std::move(layerName)), brightness(brightness)
{
}

// Has no duration: the first update does the work of a flush and ends the effect.
bool BrightnessEffect::UpdateInner(StageContext& context, IColorOperationLayer& layer)
{
    FlushInner(context, layer);
    return false;
}

ChangeColorEffect::ChangeColorEffect(std::string layerName, int flag, float seconds)
    : ColorEffectBase(std::move(layerName)), colorChangeFlag(flag), durationFunc(seconds)
{
}

bool ChangeColorEffect::StartInner(StageContext&, IColorOperationLayer& layer)
{
    layer.SetChangeColor(colorChangeFlag, 0);
    return true;
}

bool ChangeColorEffect::UpdateInner(StageContext&, IColorOperationLayer& layer)
{
    durationFunc.Update(Time::Delta());
    // A flag of 1 or more blends the change in, a lower one blends it out: at a value of 0.25 the
    // layer gets 0.25 or 0.75.
    layer.SetChangeColor(colorChangeFlag, colorChangeFlag >= 1 ? durationFunc.Value() : 1 - durationFunc.Value());
    return !durationFunc.IsFinished();
}

void ChangeColorEffect::FlushInner(StageContext&, IColorOperationLayer& layer)
{
    if (colorChangeFlag < 1)
        layer.UnsetChangeColor();
    else
        layer.SetChangeColor(colorChangeFlag, 1);
}

FadeEffect::FadeEffect(std::string layerName, float start, float end, float seconds)
    : ColorEffectBase(std::move(layerName)), start(start), end(end), duration(seconds), easingMap(EaseOutSine())
{
}

bool FadeEffect::StartInner(StageContext&, IColorOperationLayer&)
{
    duration.Reset();
    return true;
}

bool FadeEffect::UpdateInner(StageContext& context, IColorOperationLayer& layer)
{
    duration.Update(Time::Delta());
    // Set before Show, so a hidden layer appears with the opacity of the fade and not with its old
    // one.
    layer.SetOpacity(Easing::Interpolate(easingMap, start, end, duration));
    layer.Show();
    if (!duration.IsFinished())
        return true;
    if (const Ref<IImageLayer> faded = LayerToClear(context))
        faded->Clear();
    return false;
}

void FadeEffect::FlushInner(StageContext& context, IColorOperationLayer& layer)
{
    layer.SetOpacity(end);
    if (const Ref<IImageLayer> faded = LayerToClear(context))
        ClearLayerService::Clear(faded);
}

// Only a fade to exactly 0 clears the image; one that ends at 0.01 keeps it. Null also means that
// the layer is not an image layer, and both callers then clear nothing.
Ref<IImageLayer> FadeEffect::LayerToClear(const StageContext& context) const
{
    return end == 0 ? context.layerManager->GetLayer<IImageLayer>(GetLayerName()) : nullptr;
}

// Maps the time from 0 to 1 to the strength of the flash. One gives a single pulse that is full
// from 1/3 to 2/3. Two gives a pulse in each half, with 0 between them at 0.5. The default has an
// empty rise, so it starts at full strength and sinks from 0.5 on.
float FlashEffect::StaurationFunction(FlagType flag, float time)
{
    switch (flag)
    {
    case FlagType::One: return Pulse(0, 1 / 3.0f, 2 / 3.0f, 1, time);
    case FlagType::Two: return Pulse(0, 1 / 6.0f, 2 / 6.0f, 0.5f, time) + Pulse(0.5f, 4 / 6.0f, 5 / 6.0f, 1, time);
    default: return Pulse(0, 0, 0.5f, 1, time);
    }
}

FlashEffect::FlashEffect(std::string layerName, FlagType flag, float seconds)
    : ColorEffectBase(std::move(layerName)), flashFlag(flag), durationFunction(seconds)
{
}

bool FlashEffect::UpdateInner(StageContext&, IColorOperationLayer& layer)
{
    durationFunction.Update(Time::Delta());
    // The curve is 0 at time 1, so the last update removes the white by itself.
    if (const float ratio = StaurationFunction(flashFlag, durationFunction.Value()); ratio > 0)
        layer.SetSaturation(Color::White(), ratio);
    else
        layer.UnsetSaturation();
    return !durationFunction.IsFinished();
}

void FlashEffect::FlushInner(StageContext&, IColorOperationLayer& layer)
{
    layer.SetOpacity(1);
    layer.UnsetSaturation();
}

SaturationEffect::SaturationEffect(std::string layerName, Argument argument)
    : ColorEffectBase(std::move(layerName)), argument(argument), duration(argument.duration)
{
}

bool SaturationEffect::StartInner(StageContext&, IColorOperationLayer& layer)
{
    layer.Show();
    return true;
}

bool SaturationEffect::UpdateInner(StageContext&, IColorOperationLayer& layer)
{
    duration.Update(Time::Delta());
    Apply(layer, Easing::Interpolate(argument.easingMap, argument.startRatio, argument.endRatio, duration));
    return !duration.IsFinished();
}

void SaturationEffect::Apply(IColorOperationLayer& layer, float ratio) const
{
    // A ratio of zero removes the saturation instead of setting a colour without strength.
    if (Utilities::FloatExtension::IsZero(ratio))
        layer.UnsetSaturation();
    else
        layer.SetSaturation(argument.saturationColor, ratio);
}

OutlineColorEffect::OutlineColorEffect(std::string layerName, int flag, float seconds, int size, Color startColor,
                                       Color endColor)
    : ColorEffectBase(std::move(layerName)), outlineFlag(flag), outlineSize(size), outlineStartColor(startColor),
      outlineEndColor(endColor), durationFunc(seconds)
{
}

// A layer that already has this flag keeps its outline, and the first update ends the effect. Only
// the flag is compared, not the colours or the size.
bool OutlineColorEffect::StartInner(StageContext&, IColorOperationLayer& layer)
{
    isSame = layer.GetProperty().outlineFlag == outlineFlag;
    if (!isSame)
        layer.SetOutlineColor(outlineFlag, outlineStartColor, outlineSize, 0);
    durationFunc.Reset();
    return true;
}

bool OutlineColorEffect::UpdateInner(StageContext&, IColorOperationLayer& layer)
{
    if (isSame)
        return false;
    durationFunc.Update(Time::Delta());
    const float ratio = EaseOutSine().Map(durationFunc.Value());
    // The colour needs a ratio within 0 to 1, so it is clamped for the blend; the layer gets the
    // eased ratio as it is.
    layer.SetOutlineColor(outlineFlag, Lerp(outlineStartColor, outlineEndColor, Clamp01(ratio)), outlineSize, ratio);
    return !durationFunc.IsFinished();
}

void OutlineColorEffect::FlushInner(StageContext&, IColorOperationLayer& layer)
{
    // A flag below 1 stands for no outline, so a flush removes it.
    if (outlineFlag < 1)
        layer.UnsetOutlineColor();
    else
        layer.SetOutlineColor(outlineFlag, outlineEndColor, outlineSize, 0);
}

}

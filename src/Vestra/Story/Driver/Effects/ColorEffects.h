/*
 * Changes how a layer is coloured, in six ways: brightness, a colour mode, a fade, a flash, a tint
 * and an outline. The base class finds the layer by name at the start and hands it to the hooks
 * declared here. A hook that answers false ends the effect, and from then on neither an update nor
 * a flush reaches the layer. The timed effects keep their progress in a DurationFunction member,
 * so an object carries the state of its own run.
 */
#pragma once

#include "Vestra/Story/Driver/Effects/LayerEffectBase.h"
#include "Vestra/Story/Driver/Libs/Easings.h"

namespace Vestra::Story::Driver
{

using ColorEffectBase = LayerEffectBase<IColorOperationLayer>;

// Sets a brightness without any duration. It has no StartInner of its own, so the base's answer of
// true keeps it busy until its first update.
class BrightnessEffect : public ColorEffectBase
{
public:
    struct Argument
    {
        float brightness;
    };

    BrightnessEffect(std::string layerName, float brightness);
    BrightnessEffect(std::string layerName, Argument argument)
        : BrightnessEffect(std::move(layerName), argument.brightness)
    {
    }

private:
    bool UpdateInner(StageContext& context, IColorOperationLayer& layer) override;
    // Sets the value itself, so a flush that comes before the first update still leaves the layer
    // at the requested brightness.
    void FlushInner(StageContext&, IColorOperationLayer& layer) override { layer.SetBrightness(brightness); }

    float brightness;
};

/// Turns a layer mono, sepia or negative; with flag 0, back.
class ChangeColorEffect : public ColorEffectBase
{
public:
    // Takes flag 0, so a caller that gives only a time asks for the way back.
    ChangeColorEffect(std::string layerName, float seconds) : ChangeColorEffect(std::move(layerName), 0, seconds) {}
    ChangeColorEffect(std::string layerName, int flag, float seconds);

private:
    // An answer of false here finishes the effect inside Start, so whatever the layer needs has to
    // be done by then.
    bool StartInner(StageContext& context, IColorOperationLayer& layer) override;
    bool UpdateInner(StageContext& context, IColorOperationLayer& layer) override;
    // Runs only while the effect is busy, and no update follows it. It must therefore leave the
    // layer in its final state by itself.
    void FlushInner(StageContext& context, IColorOperationLayer& layer) override;

    int colorChangeFlag;
    DurationFunction durationFunc;
};

/// A fade to nothing also destroys the layer's image.
class FadeEffect : public ColorEffectBase
{
public:
    /// Shows the layer at once.
    explicit FadeEffect(std::string layerName) : ColorEffectBase(std::move(layerName)) {}
    FadeEffect(std::string layerName, float start, float end, float seconds);

private:
    bool StartInner(StageContext& context, IColorOperationLayer& layer) override;
    bool UpdateInner(StageContext& context, IColorOperationLayer& layer) override;
    void FlushInner(StageContext& context, IColorOperationLayer& layer) override;
    /// The layer, when the fade ends at nothing and it has an image to lose.
    Ref<IImageLayer> LayerToClear(const StageContext& context) const;

    // The constructor that takes only a name keeps these values. Any point between 1 and 1 is 1,
    // so that fade has no visible course.
    EasableFloat start = 1, end = 1;
    DurationFunction duration;
    EasingMap easingMap = Linear();
};

class FlashEffect : public ColorEffectBase
{
public:
    // Chooses the curve that StaurationFunction follows over the time from 0 to 1.
    enum class FlagType
    {
        One,
        Two,
        FadeOut
    };

    /// How white the layer is at a time from 0 to 1.
    static float StaurationFunction(FlagType flag, float time);

    FlashEffect(std::string layerName, FlagType flag, float seconds);

private:
    // There is no StartInner here, so starting a flash leaves the layer as it is and the first
    // change comes with the first update.
    bool UpdateInner(StageContext& context, IColorOperationLayer& layer) override;
    void FlushInner(StageContext& context, IColorOperationLayer& layer) override;

    FlagType flashFlag;
    DurationFunction durationFunction;
};

/// Tints a layer towards a colour.
class SaturationEffect : public ColorEffectBase
{
public:
    // With the ratios left at 0, a flush applies a ratio of 0.
    struct Argument
    {
        Color saturationColor;
        EasingMap easingMap = EaseOutSine();
        float startRatio = 0, endRatio = 0;
        float duration = 0;
    };

    SaturationEffect(std::string layerName, Argument argument);

private:
    bool StartInner(StageContext& context, IColorOperationLayer& layer) override;
    bool UpdateInner(StageContext& context, IColorOperationLayer& layer) override;
    // Goes straight to endRatio and reads neither the easing nor the duration. With a startRatio
    // of 0.2 and an endRatio of 0.8, a flush at any moment applies 0.8.
    void FlushInner(StageContext&, IColorOperationLayer& layer) override { Apply(layer, argument.endRatio); }
    void Apply(IColorOperationLayer& layer, float ratio) const;

    Argument argument;
    DurationFunction duration;
};

/// Fades a character's outline. It changes nothing on a layer that already has its flag.
class OutlineColorEffect : public ColorEffectBase
{
public:
    OutlineColorEffect(std::string layerName, int flag, float seconds, int size, Color startColor = Color::Clear(),
                       Color endColor = Color::Clear());

private:
    bool StartInner(StageContext& context, IColorOperationLayer& layer) override;
    bool UpdateInner(StageContext& context, IColorOperationLayer& layer) override;
    void FlushInner(StageContext& context, IColorOperationLayer& layer) override;

    int outlineFlag, outlineSize;
    Color outlineStartColor, outlineEndColor;
    DurationFunction durationFunc;
    // The hooks receive nothing but the context and the layer, so what one of them finds out for a
    // later one has to be kept in a member like this.
    bool isSame = false;
};

}

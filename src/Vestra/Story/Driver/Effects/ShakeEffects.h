/*
 * Declares two ways to shake a layer and one to vibrate the device. The layer shakes get their
 * target from the base class, while the vibration implements IEffect directly and needs no layer.
 */
#pragma once

#include "Vestra/Story/Driver/Effects/LayerEffectBase.h"
#include "Vestra/Story/Driver/Libs/DeferredValue.h"

namespace Vestra::Story::Driver
{

/// Rocks a layer from side to side.
class RotateShakeEffect : public LayerEffectBase<ITransformableLayer>
{
public:
    // The order matters, as NextState reaches the next phase by adding one.
    enum class State
    {
        ToLeft,
        LeftToCenter,
        ToRight,
        RightToCenter,
        End
    };

    struct Argument
    {
        float degree;
        int count;
        /// Of each of a cycle's four phases.
        float duration;
    };

    RotateShakeEffect(std::string layerName, Argument argument);

private:
    bool StartInner(StageContext& context, ITransformableLayer& layer) override;
    bool UpdateInner(StageContext& context, ITransformableLayer& layer) override;
    // Sets the rotation to zero, not to what it was before the shake.
    void FlushInner(StageContext&, ITransformableLayer& layer) override { layer.SetRotation(Vec3(0)); }
    float Angle() const;
    void NextState();

    float radian;
    // Cycles still to run. It counts down during the run.
    int count;
    DurationFunction duration;
    State state = State::ToLeft;
};

/// Jolts a layer about its place, less and less.
class TranslateShakeEffect : public LayerEffectBase<IRelocatableLayer>
{
public:
    enum class ShakeType
    {
        Random,
        Linear,
        Circle
    };
    // Worked out from the pitch, not given by the caller. It only decides between the cross and
    // the line pattern.
    enum class ShakeAxis
    {
        Both,
        Width,
        Height
    };

    struct Argument
    {
        float maxWidth, maxHeight;
        float duration;
        /// Seconds from one jolt to the next.
        float frequency;
        ShakeType shakeType;
    };

    TranslateShakeEffect(std::string layerName, Argument argument);

private:
    bool StartInner(StageContext& context, IRelocatableLayer& layer) override;
    bool UpdateInner(StageContext& context, IRelocatableLayer& layer) override;
    void FlushInner(StageContext&, IRelocatableLayer& layer) override { layer.SetPosition(origin); }
    Vec2 NextOffset();

    Vec2 pitch;
    DurationFunction duration;
    float frequency;
    ShakeType shakeType;
    ShakeAxis shakeAxis;
    // The layer's place at the start, which every jolt is measured from and the end returns to.
    Vec3 origin{0};
    // Holds jolts back: it is started again after each one, and the layer moves only when it reads
    // true.
    DeferredValue<bool> gate{false, true};
    std::size_t step = 0;
    // Kept from an even phase to the odd one after it, which mirrors it.
    Vec2 randomOffset{0};
};

/// Vibrates the device once.
class VibrationEffect : public IEffect
{
public:
    bool IsBusy() const override { return isBusy; }
    // A flush cannot stand in for the vibration, which happens only in Update. A Flush call just
    // drops one that is still waiting.
    bool IsFlushable() const override { return false; }
    void Start(StageContext&) override { isBusy = true; }
    void Update(StageContext& context) override;
    void Flush(StageContext&) override { isBusy = false; }

private:
    bool isBusy = false;
};

}

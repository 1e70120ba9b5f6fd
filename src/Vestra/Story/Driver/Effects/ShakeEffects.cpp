/*
 * Shakes layers by rotation or by offset and vibrates the device. The rotation runs through a
 * cycle of phases, each lasting one full duration, while the offsets are jolts let through by a
 * gate within a single duration. Both shakes call their own FlushInner when they end, so a full
 * run and a flush leave the layer in the same place.
 */
#include "Vestra/Story/Driver/Effects/ShakeEffects.h"

#include "Engine/Core/Random.h"
#include "Platform/Device.h"

namespace Vestra::Story::Driver
{

namespace
{

using Pattern = std::array<Vec2, 4>;

// Signs that are multiplied by the pitch, one pair for each jolt. The cross runs along both
// diagonals, the line keeps to one, and the circle goes round the corners.
constexpr Pattern CrossPattern{{{-1, 1}, {1, -1}, {1, 1}, {-1, -1}}};
constexpr Pattern LinePattern{{{-1, 1}, {1, -1}, {-1, 1}, {1, -1}}};
constexpr Pattern CirclePattern{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};

}

RotateShakeEffect::RotateShakeEffect(std::string layerName, Argument argument)
    : LayerEffectBase(std::move(layerName)), radian(glm::radians(argument.degree)), count(argument.count),
      duration(argument.duration)
{
}

bool RotateShakeEffect::StartInner(StageContext&, ITransformableLayer& layer)
{
    state = State::ToLeft;
    layer.Show();
    return true;
}

bool RotateShakeEffect::UpdateInner(StageContext& context, ITransformableLayer& layer)
{
    duration.Update(Time::Delta());
    layer.SetRotation({0, 0, Angle()});
    // Comes after the rotation is set, so the last moment of a phase is still shown.
    if (duration.IsFinished())
        NextState();
    if (count >= 1)
        return true;
    // The last phase does not leave the layer level, so it is set upright here. A count below 1
    // gets here in the first update.
    state = State::End;
    FlushInner(context, layer);
    return false;
}

float RotateShakeEffect::Angle() const
{
    // The phases back to the centre start a whole degree out, which is what makes the jolt.
    const float swing = radian * duration.Value();
    switch (state)
    {
    case State::ToLeft: return swing;
    case State::LeftToCenter: return 1 - swing;
    case State::ToRight: return -swing;
    case State::RightToCenter: return -1 - swing;
    case State::End: break;
    }
    return 0;
}

// The step to the next state relies on the enumerators standing in cycle order. Only the end of
// RightToCenter uses up a count, so a count of 2 means eight phases.
void RotateShakeEffect::NextState()
{
    duration.Reset();
    if (state == State::RightToCenter)
    {
        --count;
        state = State::ToLeft;
    }
    else
        state = static_cast<State>(static_cast<int>(state) + 1);
}

TranslateShakeEffect::TranslateShakeEffect(std::string layerName, Argument argument)
    : LayerEffectBase(std::move(layerName)), pitch(argument.maxWidth, argument.maxHeight), duration(argument.duration),
      frequency(argument.frequency), shakeType(argument.shakeType), shakeAxis(ShakeAxis::Both)
{
    // Width is tested first, so if neither is above 0 the axis is Height.
    if (pitch.x <= 0)
        shakeAxis = ShakeAxis::Height;
    else if (pitch.y <= 0)
        shakeAxis = ShakeAxis::Width;
}

bool TranslateShakeEffect::StartInner(StageContext&, IRelocatableLayer& layer)
{
    origin = layer.GetPosition();
    gate.Start(frequency);
    return true;
}

bool TranslateShakeEffect::UpdateInner(StageContext& context, IRelocatableLayer& layer)
{
    duration.Update(Time::Delta());
    // Checked before the gate, so the final frame puts the layer back and adds no further jolt.
    if (duration.IsFinished())
    {
        FlushInner(context, layer);
        return false;
    }
    gate.Update();
    if (gate.Value())
    {
        gate.Clear();
        gate.Start(frequency);
        // Measured from the origin each time, so the jolts do not add up to a drift.
        layer.SetPosition(origin + Vec3(NextOffset(), 0));
    }
    return true;
}

// Random jolts come in pairs: an even phase draws an offset and uses its negative, and the odd
// phase after it uses the offset itself, so 5 gives -5 and then 5. They keep their strength. The
// patterns fade with time: a pitch of 10 at a quarter of the duration gives (-7.5, 7.5) for the
// circle's first corner.
Vec2 TranslateShakeEffect::NextOffset()
{
    const std::size_t phase = step++ % 4;
    if (shakeType == ShakeType::Random)
    {
        if (phase % 2 == 0)
            randomOffset = pitch * (Vec2{Random::Value(), Random::Value()} - 0.5f);
        return phase % 2 == 0 ? -randomOffset : randomOffset;
    }
    const Pattern& linear = shakeAxis == ShakeAxis::Both ? CrossPattern : LinePattern;
    return (shakeType == ShakeType::Circle ? CirclePattern : linear)[phase] * pitch * (1 - duration.Value());
}

void VibrationEffect::Update(StageContext&)
{
    // Reads and clears the flag in one step, so a second update does not vibrate again.
    if (std::exchange(isBusy, false))
        Resolve<Platform::IDevice>().Vibrate();
}

}

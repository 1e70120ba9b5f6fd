/*
 * Bends a ratio of elapsed time and blends two values by the result. Each curve is a small struct
 * whose `Map` depends on the ratio and its own fields alone, and `EasingMap` hides which one it
 * is, so that callers need not be templates over the curve. `Interpolate` joins them up: the
 * clock's value goes through the map and then into `Lerp`.
 */
#pragma once

#include "Vestra/Story/Driver/Libs/DurationFunction.h"

#include <cmath>
#include <concepts>
#include <functional>
#include <numbers>

namespace Vestra::Story::Driver
{

/// Bends a ratio from 0 to 1. Some maps end elsewhere than at 1, for motions that come back.
template <class T>
concept IEasingMap = requires(const T map) {
    { map.Map(0.0f) } -> std::same_as<float>;
};

template <class T>
concept IEasable = requires(T value) { value + (value - value) * 0.5f; };

using EasableFloat = float;
using EasableVec3 = Vec3;

constexpr float Rad180 = std::numbers::pi_v<float>;
constexpr float Rad90 = Rad180 / 2;

struct Linear
{
    float Map(float ratio) const { return ratio; }
};

struct Fixed
{
    float Map(float) const { return value; }

    float value;
};

struct Cyclic
{
    // `fmod` drops whole turns: 1.25 maps as 0.25 does, to 1, and a ratio of 1 gives 0.
    float Map(float ratio) const { return std::sin(2 * Rad180 * std::fmod(ratio, 1.0f)); }
};

struct EaseInSine
{
    float Map(float ratio) const { return 1 - std::cos(ratio * Rad90); }
};

struct EaseOutSine
{
    float Map(float ratio) const { return std::sin(ratio * Rad90); }
};

struct EaseInExpo
{
    // The power alone would give about 0.001 at 0, so the case for 0 makes a motion begin exactly
    // at its start.
    float Map(float ratio) const { return ratio == 0 ? 0 : std::exp2(10 * (ratio - 1)); }
};

struct EaseOutExpo
{
    float Map(float ratio) const { return ratio == 1 ? 1 : 1 - std::exp2(-10 * ratio); }
};

struct EaseSemiCircle
{
    float Map(float ratio) const { return std::sin(ratio * Rad180); }
};

struct EaseUpCos
{
    float Map(float ratio) const { return (1 - std::cos(ratio * Rad180)) / 2; }
};

struct EaseDownCos
{
    float Map(float ratio) const { return (1 + std::cos(ratio * Rad180)) / 2; }
};

struct EaseTriangle
{
    // With an apex of 0.25, the ratios 0.125 and 0.625 both give 0.5. An apex of 0 skips the rise
    // and so its division by zero.
    float Map(float ratio) const { return ratio <= apex && apex > 0 ? ratio / apex : (1 - ratio) / (1 - apex); }

    float apex = 0.5f;
};

/// Holds any easing map.
class EasingMap
{
public:
    // `EasingMap` fits the concept itself; shutting it out keeps a copy from becoming a wrapper
    // round a wrapper.
    template <class T>
        requires(!std::same_as<T, EasingMap>) && IEasingMap<T>
    EasingMap(T map) : function([map](float ratio) { return map.Map(ratio); })
    {
    }

    float Map(float ratio) const { return function(ratio); }

private:
    std::function<float(float)> function;
};

namespace Easing
{

/// Reads the clock without moving it.
template <IEasable T>
T Interpolate(const EasingMap& map, const T& start, const T& end, const DurationFunction& duration)
{
    return Lerp(start, end, map.Map(duration.Value()));
}

}

/// A curve from three points. It gives offsets: zero at the start, and `c - b` at the end.
template <IEasable T>
class CatmullRom
{
public:
    CatmullRom(const T& a, const T& b, const T& c) : ab(b - a), bc(c - b) {}

    // For 0, 10 and 30 the middle is `Lerp(5, 10, 0.5)`, which is 7.5.
    T GetPoint(float t) const { return Lerp(ab * t, bc * t, t); }

private:
    T ab, bc;
};

}

#include "Engine/Core/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine
{

namespace
{

constexpr float Pi = std::numbers::pi_v<float>;

/// The "in" form of each family, in the order of `Ease`; the other two forms are its mirror images.
constexpr float (*Families[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return t * t * t * t * t; },
};

}

float Evaluate(Ease ease, float t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    if (ease == Ease::Linear)
        return t;

    const int index = static_cast<int>(ease) - 1;
    const auto in = Families[index / 3];
    switch (index % 3)
    {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}

#pragma once

#include "Engine/Core/Namespaces.h"

namespace Engine
{

// clang-format off
enum class Ease
{
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Progress at time `t`, both from 0 to 1; some eases overshoot on the way.
float Evaluate(Ease ease, float t);

}

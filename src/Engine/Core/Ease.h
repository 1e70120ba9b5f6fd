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
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InQuint, OutQuint, InOutQuint,
};
// clang-format on

/// Progress at time `t`, both from 0 to 1; some eases overshoot on the way.
float Evaluate(Ease ease, float t);

}

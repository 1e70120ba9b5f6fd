#pragma once

#include "Engine/Core/Namespaces.h"

namespace Engine
{

/// How fast frame time runs; at 0 frames go on but no time passes. Reach it with `Service<TimeScale>()`.
struct TimeScale
{
    float factor = 1;
};

}

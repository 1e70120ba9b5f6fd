#pragma once

#include "Engine/Core/Random.h"

#include <vector>

namespace Vestra::Utilities
{

/// A closed interval.
struct Range
{
    float min = 0;
    float max = 0;

    float Sample() const { return Random::Range(min, max); }

    /// `min`, `min` + 1 and so on, while at most `max`.
    std::vector<float> GetEnumerator() const
    {
        std::vector<float> values;
        // Past 2^24 adding 1 no longer moves a float.
        for (float value = min; value <= max && (values.empty() || value > values.back()); value += 1)
            values.push_back(value);
        return values;
    }
};

}

/*
 * Gives color tests pure constants, readable failure output and a tolerant comparison.
 */
#pragma once

#include "Engine/Core/Math.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Engine
{

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

inline void PrintTo(const Color& color, std::ostream* out)
{
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

MATCHER_P(IsAbout, expected, testing::PrintToString(expected))
{
    const Color off = arg - expected;
    /* The worst channel decides, alpha included: 0.50 against 0.52 passes, 0.50 against 0.54 does
       not. */
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.03f;
}

}

/*
 * Picks, samples and splits the elements of a range, returning copies and leaving the source as it
 * was. `MinBy` runs `MaxBy` on negated scores, `SampleWithout` filters before it draws with
 * `Sample`, and `ChunkBy` is `Sliding` for vectors.
 */
#pragma once

#include "Engine/Core/Random.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

/// Where there is no element to give, these give a value-initialised one.
namespace Vestra::Utilities::IEnumerableExtension
{

template <class Sequence>
using ElementOf = std::ranges::range_value_t<Sequence>;

/// Of equal scores the later wins.
template <class Sequence, class Evaluator>
ElementOf<Sequence> MaxBy(const Sequence& self, Evaluator evaluator)
{
    ElementOf<Sequence> best{};
    // The lowest possible start, with `>=` below, lets any score win. Fractions are cut off, so
    // 1.2 and 1.9 tie at 1.
    auto bestScore = std::numeric_limits<std::int64_t>::min();
    for (const auto& element : self)
    {
        if (const std::int64_t score = std::invoke(evaluator, element); score >= bestScore)
        {
            best = element;
            bestScore = score;
        }
    }
    return best;
}

/// Of equal scores the later wins.
template <class Sequence, class Evaluator>
ElementOf<Sequence> MinBy(const Sequence& self, Evaluator evaluator)
{
    // Widened before negation: the 32-bit minimum -2147483648 becomes 2147483648, which an `int`
    // could not hold.
    return MaxBy(self, [&](const auto& element) { return -std::int64_t{std::invoke(evaluator, element)}; });
}

template <class Sequence>
ElementOf<Sequence> Sample(const Sequence& self)
{
    const int count = static_cast<int>(std::ranges::distance(self));
    if (count == 0)
        return {};
    // The upper bound has to be exclusive: 3 elements allow the indices 0, 1 and 2.
    return *std::ranges::next(std::ranges::begin(self), Random::Range(0, count));
}

/// Up to `numSamples` elements, in random order.
template <class Sequence>
std::vector<ElementOf<Sequence>> Sample(const Sequence& self, int numSamples)
{
    std::vector<ElementOf<Sequence>> picks(std::ranges::begin(self), std::ranges::end(self));
    std::ranges::shuffle(picks, Random::Generator());
    // Asking for 5 of 3 elements gives all 3, and a negative number gives none.
    picks.erase(picks.begin() + std::clamp<std::ptrdiff_t>(numSamples, 0, std::ssize(picks)), picks.end());
    return picks;
}

template <class Sequence>
ElementOf<Sequence> SampleWithout(const Sequence& self, const ElementOf<Sequence>& exclusion)
{
    std::vector<ElementOf<Sequence>> others;
    // Drops every element equal to `exclusion`: 2, 2, 5 without 2 leaves just 5.
    std::ranges::remove_copy(self, std::back_inserter(others), exclusion);
    return Sample(others);
}

/// Consecutive runs of `num` elements, the last perhaps shorter. A size below 1 counts as 1.
template <class Sequence>
std::vector<std::vector<ElementOf<Sequence>>> Sliding(const Sequence& self, int num)
{
    std::vector<std::vector<ElementOf<Sequence>>> runs;
    for (const auto& element : self)
    {
        // A run already holds an element when it is tested, so a `num` of 0 or -3 opens a new one
        // each time. Five elements by 2 give runs of 2, 2 and 1.
        if (runs.empty() || std::ssize(runs.back()) >= num)
            runs.emplace_back();
        runs.back().push_back(element);
    }
    return runs;
}

}

namespace Vestra::Utilities::ListExtension
{

template <class T>
std::vector<std::vector<T>> ChunkBy(const std::vector<T>& source, int chunkSize)
{
    return IEnumerableExtension::Sliding(source, chunkSize);
}

}

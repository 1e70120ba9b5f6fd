/*
 * Folds values into one 64-bit state, a 32-bit word at a time, so their order counts but their
 * grouping into calls does not.
 */
#pragma once

#include "Engine/Core/Namespaces.h"

#include <cstdint>
#include <cstring>
#include <span>

namespace Engine
{

/// Sums up plain values without padding, to tell whether two things look the same.
class Hasher
{
public:
    template <class T>
    Hasher& Add(const T& value)
    {
        return AddAll(std::span<const T>(&value, 1));
    }

    template <class T>
    Hasher& AddAll(std::span<const T> values)
    {
        static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
        const auto bytes = std::as_bytes(values);
        for (std::size_t at = 0; at < bytes.size(); at += sizeof(std::uint32_t))
        {
            std::uint32_t word;
            // Copied, as the bytes need not be aligned for a word.
            std::memcpy(&word, &bytes[at], sizeof word);
            state = (state ^ word) * 0x9E3779B97F4A7C15;
            // Multiplication carries only upwards; this brings high bits back down.
            state ^= state >> 29;
        }
        return *this;
    }

    std::uint64_t Value() const { return state; }

private:
    std::uint64_t state = 0xCBF29CE484222325;
};

}

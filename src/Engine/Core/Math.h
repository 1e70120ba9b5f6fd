/*
 * Gives short names to glm vectors and defines saturating integer arithmetic, a rectangle and a
 * colour. Colour operators work on each channel, alpha included, which is what Lerp needs to blend
 * two colours. They do not clamp, so results may leave the range from 0 to 1.
 */
#pragma once

#include "Engine/Core/Namespaces.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace Engine
{

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is not clamped, so that eases may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

// Arithmetic that stops at the ends of the type instead of wrapping round, for times and amounts from outside.

template <std::integral T>
constexpr T SaturatingAdd(T a, T b)
{
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // A sum overflows only when both signs agree, so b tells which end was passed: for int8_t, 100
    // + 100 gives 127.
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T>
constexpr T SaturatingSubtract(T a, T b)
{
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    // Taking away a negative overflows only upwards, a positive only downwards: unsigned 3 - 5
    // gives 0.
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingMultiply(T a, T b)
{
    T product{};
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    // A zero factor cannot overflow, so differing signs mean a negative product: for int8_t, -100
    // * 2 gives -128.
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// The value, or the end of `To` nearest to it.
template <std::integral To, std::integral From>
constexpr To SaturatingCast(From value)
{
    // These comparisons heed the sign across types, where a plain < could turn -1 into a huge
    // unsigned number. To uint8_t, -1 gives 0 and 300 gives 255.
    if (std::in_range<To>(value))
        return static_cast<To>(value);
    return std::cmp_less(value, 0) ? std::numeric_limits<To>::min() : std::numeric_limits<To>::max();
}

/// A rectangle from its lower left corner; y points up.
struct Rect
{
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // The left and lower edges count, the right and upper do not, so neighbours never both hold a
    // point on a shared edge.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    Rect Intersection(const Rect& other) const
    {
        const Vec2 min = glm::max(Min(), other.Min());
        // Raising the upper corner to min keeps the size from going negative: spans 0 to 2 and 5
        // to 7 give 5 to 5, which is empty.
        return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
    }

    bool operator==(const Rect&) const = default;
};

/// Straight (not premultiplied) alpha, channels from 0 to 1.
struct Color
{
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1)
    {
        // 0xFF8000 gives 255, 128 and 0, so r is 1, g about 0.5 and b 0; bits above the lowest 24
        // are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

}

#pragma once

#include "Engine/Core/Math.h"

#include <limits>
#include <optional>

namespace Engine
{

enum class Axis
{
    Horizontal,
    Vertical
};

inline float& Along(Vec2& vector, Axis axis)
{
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

inline float Along(const Vec2& vector, Axis axis)
{
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// Distances inwards from the four edges of a rectangle.
struct Insets
{
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom)
    {
    }

    /// Layouts run from the left and from the top.
    constexpr float Leading(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    constexpr float Total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }

    float left, top, right, bottom;
};

/// Where a child lies across a row or column. `Start` is the left or the top.
enum class Align
{
    /// A column stretches its children, a row centres them.
    Auto,
    Start,
    Center,
    End,
    /// Children with a size of their own are centred instead.
    Stretch,
};

/// What a row or column does with room that no child grows into.
enum class Justify
{
    Start,
    Center,
    End,
    SpaceBetween,
    SpaceEvenly
};

struct LineOptions
{
    float spacing = 0;
    Insets padding;
    Align align = Align::Auto;
    Justify justify = Justify::Start;
    /// How much `SpaceBetween` or `SpaceEvenly` may widen a gap; the room beyond that is shared before and after, so
    /// that a short group in a large space stays together.
    float maxSpread = std::numeric_limits<float>::infinity();
};

struct GridOptions
{
    /// With 0, as many as fit.
    int columns = 0;
    /// Without a width the columns share the grid's; without a height a row is as tall as its tallest cell.
    Vec2 cellSize{0};
    float spacing = 0;
    /// When it differs from `spacing`.
    std::optional<float> rowSpacing;
    Insets padding;
    /// Of the block of columns, when it is narrower than the grid.
    Align align = Align::Center;
};

struct StackOptions
{
    Insets padding;
};

/// How much room something wants along one axis.
struct Extent
{
    float min = 0;
    float preferred = 0;
    /// It is never stretched beyond `preferred` merely because there is room.
    bool isRigid = false;
};

/// A component whose content has a size.
class ILayoutSource
{
public:
    /// Nothing when any size will do. Heights are asked for once the widths are settled.
    virtual std::optional<Extent> Measure(Axis axis) const = 0;

protected:
    ~ILayoutSource() = default;
};

}

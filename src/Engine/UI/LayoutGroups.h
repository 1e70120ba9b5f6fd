#pragma once

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/LayoutTypes.h"

namespace Engine
{

/// Wants the room of its active children, and may place them. A disabled group leaves them where they are.
class LayoutGroup : public Component, public ILayoutSource
{
public:
    /// The enabled one on the object, or null.
    static LayoutGroup* Of(const SceneObject& object);

    std::optional<Extent> Measure(Axis axis) const final;
    virtual void Arrange(Axis axis) = 0;
    virtual bool PlacesChildren() const { return true; }
    /// No child takes part.
    bool IsEmpty() const { return Members().empty(); }

protected:
    virtual std::optional<Extent> MeasureChildren(Axis axis) const = 0;

    /// The children that take part.
    std::vector<SceneObject*> Members() const;
    /// `offset` counts from the left or from the top.
    static void Place(SceneObject& child, Axis axis, float offset, float size);
    void MarkDirty() const;

    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;
    void OnRectChanged() override;
    void OnChildrenChanged() override { MarkDirty(); }

private:
    struct Measurement
    {
        std::uint64_t pass = 0;
        Axis axis = Axis::Horizontal;
        std::optional<Extent> extent;
    };

    mutable Transient<Measurement> last;
};

/// Children one after the other, each as long as it wants; those that grow share what is left.
class LinearLayoutGroup : public LayoutGroup
{
public:
    const LineOptions& Options() const { return options; }
    LineOptions& EditOptions();
    float Spacing() const { return options.spacing; }
    const Insets& Padding() const { return options.padding; }

    void Arrange(Axis axis) override;

protected:
    LinearLayoutGroup(Axis direction, const LineOptions& options) : direction(direction), options(options) {}

    std::optional<Extent> MeasureChildren(Axis axis) const override;

private:
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis direction;
    LineOptions options;
};

class HorizontalLayoutGroup : public LinearLayoutGroup
{
public:
    explicit HorizontalLayoutGroup(const LineOptions& options = {}) : LinearLayoutGroup(Axis::Horizontal, options) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup
{
public:
    explicit VerticalLayoutGroup(const LineOptions& options = {}) : LinearLayoutGroup(Axis::Vertical, options) {}
};

/// Cells in rows from the top left. A child with a size of its own is centred in a cell that is not given one.
class GridLayoutGroup : public LayoutGroup
{
public:
    explicit GridLayoutGroup(const GridOptions& options = {}) : options(options) {}

    const GridOptions& Options() const { return options; }
    GridOptions& EditOptions();
    Vec2 CellSize() const { return options.cellSize; }
    Vec2 Spacing() const { return {options.spacing, options.rowSpacing.value_or(options.spacing)}; }
    const Insets& Padding() const { return options.padding; }
    /// At its present width.

    void Arrange(Axis axis) override;

protected:
    std::optional<Extent> MeasureChildren(Axis axis) const override;

private:
    using Cells = std::vector<SceneObject*>;

    float WantedCellWidth(const Cells& cells) const;
    int ColumnsFor(const Cells& cells) const;
    std::vector<float> RowHeights(const Cells& cells, std::size_t columns) const;
    void PlaceInCell(SceneObject& child, Axis axis, float offset, float size) const;

    GridOptions options;
};

/// Children over one another, each where its anchors put it. It wants the room of the largest.
class StackLayoutGroup : public LayoutGroup
{
public:
    explicit StackLayoutGroup(const StackOptions& options = {}) : options(options) {}

    /// Moves a new child in by the padding.
    void ApplyPadding(SceneObject& child) const;

    void Arrange(Axis) override {}
    bool PlacesChildren() const override { return false; }

protected:
    std::optional<Extent> MeasureChildren(Axis axis) const override;

private:
    StackOptions options;
};

}

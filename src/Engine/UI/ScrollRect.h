#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/LayoutTypes.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine
{

class Scrollbar;

/// Moves its content under a viewport by drags and the wheel.
class ScrollRect : public Component, public IDragHandler, public IWheelHandler
{
public:
    enum class MovementType
    {
        Unrestricted,
        Elastic,
        Clamped
    };

    /// (0, 1) shows the content's top left corner, (1, 0) its bottom right one.
    Vec2 NormalizedPosition() const;
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalized(Axis::Vertical, y); }
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalized(Axis::Horizontal, x); }

    void StopMovement() { velocity = Vec2(0); }
    bool IsDragging() const { return drag->has_value(); }
    /// The viewport, or its own object when it has none.
    Ref<SceneObject> View() const { return viewport ? viewport : Owner(); }

    bool WantsDrag(Vec2 direction) const override;
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    /// May be swapped at any time.
    Ref<SceneObject> content;
    Ref<SceneObject> viewport;
    Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    bool inertia = true;
    /// The part of the speed that is left after a second.
    float decelerationRate = 0.135f;
    /// Units for one notch of the wheel; with 0 the wheel does nothing.
    float wheelStep = 120;
    /// Units a second.
    Vec2 velocity{0};
    /// With the normalised position, late in each frame in which it or one of the sizes has changed.
    Event<Vec2> valueChanged;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    /// The content's anchored positions that show its far ends: its left and bottom at `high`.
    struct Range
    {
        Vec2 low{0}, high{0};
        Vec2 viewSize{0};

        bool operator==(const Range&) const = default;
    };

    struct Drag
    {
        Vec2 pointer, content;
    };

    struct Reported
    {
        Vec2 position;
        Range range;

        bool operator==(const Reported&) const = default;
    };

    /// What a frame that changed nothing depended on, beyond the places of the content and the view.
    struct Rest
    {
        const SceneObject* content;
        const SceneObject* view;
        MovementType movementType;
        bool horizontal, vertical;

        bool operator==(const Rest&) const = default;
    };

    Rest RestNow() const { return {content.Get(), View().Get(), movementType, horizontal, vertical}; }
    bool IsAtRest() const;
    void Follow();
    Range MeasureRange() const;
    Vec2 Normalize(const Range& range) const;
    void SetNormalized(Axis axis, float value);
    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
    void MoveContent(Vec2 position);
    void Coast(const Range& range, float seconds);
    void Report(const Range& range);

    Transient<std::optional<Drag>> drag;
    Transient<std::optional<Reported>> reported;
    /// The revision at which a frame last found nothing to do.
    Transient<std::optional<std::pair<std::uint64_t, Rest>>> rest;
    Vec2 previousPosition{0};
    std::array<Subscription, 2> scrollbarLinks;
};

}

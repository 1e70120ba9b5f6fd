/*
 * Scrolls a content object inside a view by moving its anchored position between two limits that
 * are measured afresh from the current layout. Pointer and scrollbar events move the content at
 * once; the late frame then measures the drag's speed or, with no drag, coasts and springs back,
 * and finally reports the position to scrollbars and listeners. Velocity and the previous position
 * link one frame to the next. Once a frame changes nothing, later ones are skipped until something
 * moves.
 */
#include "Engine/UI/ScrollRect.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Scrollbar.h"

namespace Engine
{

namespace
{

constexpr std::array Axes{Axis::Horizontal, Axis::Vertical};
/// How fast an overshoot springs back, as a rate a second.
constexpr float SpringRate = 14;
/// How fast the measured speed follows the finger, as a rate a second.
constexpr float SpeedResponse = 15;
constexpr float RestingSpeed = 5;
constexpr float RestingDistance = 0.05f;

/// How far the content gives way when it is pulled this far beyond its end: ever less, and never a whole view.
float Resisted(float pull, float viewSize)
{
    // The divisor exceeds the pull by two views, so the result nears one view but never reaches
    // it: a pull of 100 on a view of 400 gives 100 * 400 / 900, about 44.
    return pull * viewSize / std::max(std::abs(pull) + 2 * viewSize, 1.0f);
}

}

ScrollRect::Range ScrollRect::MeasureRange() const
{
    const SceneObject& view = *View();
    const Rect frame = view.LocalRect();
    // Content is seldom anything but the view's own child, and then no rounding comes in from the world.
    const Mat4 toView = content->Parent().Get() == &view ? content->LocalToParent()
                                                         : glm::inverse(view.LocalToWorld()) * content->LocalToWorld();
    const Vec2 a = toView * Vec4(content->LocalRect().Min(), 0, 1), b = toView * Vec4(content->LocalRect().Max(), 0, 1);
    const Vec2 size = glm::abs(b - a);

    // Content smaller than the view lies in it as its pivot says.
    const Vec2 slack = glm::max(frame.Size() - size, Vec2(0));
    // At `high` the lower left corners of content and view meet, which shows the left and bottom
    // ends; `low` lies further down by the excess size and shows the right and top ends. Content
    // 1000 tall in a view of 400 has 600 between them.
    const Vec2 high = content->AnchoredPosition() + frame.Min() - glm::min(a, b) + slack * content->Pivot();
    const auto steady = [](Vec2 value) { return glm::round(value * 64.0f) / 64.0f; };
    // The excess is never negative, so `low` cannot pass `high`, as the clamps elsewhere require.
    // Rounding keeps float noise from looking like a new range.
    return {steady(high - glm::max(size - frame.Size(), Vec2(0))), steady(high), frame.Size()};
}

Vec2 ScrollRect::Normalize(const Range& range) const
{
    Vec2 position(0, 1);
    for (const Axis axis : Axes)
    {
        // Measured down from `high`, so 0 is left or bottom and 1 is right or top; 150 below
        // `high` in a span of 600 is 0.25. An axis with nothing to scroll keeps its default, and
        // an overshoot gives values outside 0 to 1.
        if (const float span = Along(range.high - range.low, axis); span > RestingDistance)
            Along(position, axis) = Along(range.high - content->AnchoredPosition(), axis) / span;
    }
    return position;
}

Vec2 ScrollRect::NormalizedPosition() const
{
    Layout::Flush();
    return content ? Normalize(MeasureRange()) : Vec2(0, 1);
}

// The jump is also added to the previous position, or `Follow` would take it for speed during a
// drag, and to the drag's starting point, or the next `OnDrag` would undo it.
void ScrollRect::SetNormalized(Axis axis, float value)
{
    Layout::Flush();
    if (!content)
        return;
    const Range range = MeasureRange();
    Vec2 position = content->AnchoredPosition();
    Along(position, axis) = Along(Lerp(range.high, range.low, value), axis);
    const Vec2 jump = position - content->AnchoredPosition();
    content->SetAnchoredPosition(position);
    Along(velocity, axis) = 0;
    // A drag under way goes on from here.
    previousPosition += jump;
    if (*drag)
        (*drag)->content += jump;
}

bool ScrollRect::WantsDrag(Vec2 direction) const
{
    return IsMostlyHorizontal(direction) ? horizontal : vertical;
}

void ScrollRect::OnPotentialDrag(const PointerEvent&)
{
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event)
{
    if (!content)
        return;
    previousPosition = content->AnchoredPosition();
    drag = Drag{event.LocalPoint(*View()), previousPosition};
}

void ScrollRect::OnDrag(const PointerEvent& event)
{
    if (!*drag || !content)
        return;
    // Reckoned from the start of the drag rather than the last event, so the resistance below is
    // applied once to the whole pull and does not build up.
    Vec2 position = (*drag)->content + event.LocalPoint(*View()) - (*drag)->pointer;
    if (movementType != MovementType::Unrestricted)
    {
        const Range range = MeasureRange();
        const Vec2 pull = position - glm::clamp(position, range.low, range.high);
        position -= pull;
        if (movementType == MovementType::Elastic)
            position += Vec2(Resisted(pull.x, range.viewSize.x), Resisted(pull.y, range.viewSize.y));
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&)
{
    drag = std::nullopt;
}

void ScrollRect::OnWheel(const PointerEvent& event)
{
    if (!content || wheelStep == 0)
        return;
    // A view that does not scroll vertically turns the vertical wheel into sideways movement. A
    // notch away from the user leads towards the top, or else towards the left.
    const Vec2 notches = vertical ? -event.wheel : Vec2(event.wheel.y - event.wheel.x, 0);
    const Range range = MeasureRange();
    const Vec2 position = content->AnchoredPosition() + notches * wheelStep;
    StopMovement();
    MoveContent(movementType == MovementType::Unrestricted ? position : glm::clamp(position, range.low, range.high));
}

void ScrollRect::MoveContent(Vec2 position)
{
    const Vec2 present = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : present.x, vertical ? position.y : present.y});
}

void ScrollRect::OnEnabled()
{
    TakePointer(*Owner());
    const auto link = [this](const Ref<Scrollbar>& bar, Axis axis) {
        return bar ? bar->valueChanged.Add(this, [this, axis](float value) { SetNormalized(axis, value); })
                   : Subscription();
    };
    scrollbarLinks = {link(horizontalScrollbar, Axis::Horizontal), link(verticalScrollbar, Axis::Vertical)};
}

void ScrollRect::OnDisabled()
{
    for (const Subscription& link : scrollbarLinks)
        link.Dispose();
    drag = std::nullopt;
    StopMovement();
}

void ScrollRect::OnLateFrame()
{
    Layout::Flush();
    if (!content || IsAtRest())
        return;
    const Runtime& runtime = Runtime::Current();
    // Read before `Follow`, so that movement made by this very frame counts as a change. Velocity
    // alone would not do: a spring can still be pulling the content back at speed zero.
    const std::uint64_t before = runtime.Revision();
    Follow();
    // Once a still frame has changed nothing, the next ones would not either, until something moves.
    if (!*drag && velocity == Vec2(0) && runtime.Revision() == before)
        rest = std::pair(before, RestNow());
    else
        rest = std::nullopt;
}

bool ScrollRect::IsAtRest() const
{
    const auto& found = *rest;
    if (!found || *drag || velocity != Vec2(0) || found->second != RestNow())
        return false;
    const Runtime& runtime = Runtime::Current();
    const SceneObject& view = *View();
    return content->IsActiveInHierarchy() && view.IsActiveInHierarchy() &&
           !runtime.MayHaveMoved(*content, found->first) && !runtime.MayHaveMoved(view, found->first);
}

void ScrollRect::Follow()
{
    const Range range = MeasureRange();
    const float seconds = Time::Delta();
    if (!*drag)
        Coast(range, seconds);
    else if (inertia && seconds > 0)
    {
        // Smoothed over frames: at 60 a second each closes a quarter of the gap (15 / 60). The
        // speed left at release is what `Coast` starts from, and a finger held still lets it fade
        // first.
        const Vec2 speed = (content->AnchoredPosition() - previousPosition) / seconds;
        velocity = Lerp(velocity, speed, Clamp01(seconds * SpeedResponse));
    }
    previousPosition = content->AnchoredPosition();
    Report(range);
}

void ScrollRect::Coast(const Range& range, float seconds)
{
    Vec2 position = content->AnchoredPosition();
    for (const Axis axis : Axes)
    {
        float& place = Along(position, axis);
        float& speed = Along(velocity, axis);
        // `decelerationRate` is the share of speed kept after a second, whatever the frame rate:
        // at 0.5, a speed of 1000 falls to 500. Without inertia it drops to zero at once.
        speed = inertia && std::abs(speed) > RestingSpeed ? speed * std::pow(decelerationRate, seconds) : 0;
        place += speed * seconds;

        const float end = std::clamp(place, Along(range.low, axis), Along(range.high, axis));
        if (place == end || movementType == MovementType::Unrestricted)
            continue;
        // Elastic content keeps about 0.79 of its overshoot per frame at 60 a second, so 10 units
        // become 7.9. Otherwise the factor is 0, which puts it on the end and stops it.
        const float remaining = movementType == MovementType::Elastic ? std::exp(-SpringRate * seconds) : 0;
        const float overshoot = (place - end) * remaining;
        place = std::abs(overshoot) > RestingDistance ? end + overshoot : end;
        speed *= remaining * remaining;
    }
    MoveContent(position);
}

void ScrollRect::Report(const Range& range)
{
    const Reported now{content->AnchoredPosition(), range};
    // The range is compared too, so content that grows or a view that is resized gets reported
    // even when the position stays the same.
    if (std::exchange(*reported, now) == now)
        return;
    const Vec2 position = Normalize(range);
    // The visible share of the content: a view of 400 with 600 left to scroll shows 0.4. The lower
    // bound of 1 prevents division by zero for an empty view.
    const Vec2 shown = range.viewSize / glm::max(range.viewSize + range.high - range.low, Vec2(1));
    if (horizontalScrollbar)
        horizontalScrollbar->Show(position.x, shown.x);
    if (verticalScrollbar)
        verticalScrollbar->Show(position.y, shown.y);
    valueChanged.Raise(position);
}

}

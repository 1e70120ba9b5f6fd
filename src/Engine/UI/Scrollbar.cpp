/*
 * Converts between a value from 0 to 1 and the anchors of a handle on its track. `Show` stores and
 * draws the state, `SetValue` adds the event, and presses and drags go through `SetValue`.
 */
#include "Engine/UI/Scrollbar.h"

namespace Engine
{

namespace
{
/// A handle any shorter could not be seen or held.
constexpr float SmallestHandle = 0.06f;
}

void Scrollbar::SetValue(float next)
{
    const float before = value;
    Show(next, handleSize);
    // Compared after clamping, so pushing past an end raises nothing.
    if (value != before)
        valueChanged.Raise(value);
}

void Scrollbar::Show(float next, float fraction)
{
    value = Clamp01(next);
    handleSize = std::clamp(fraction, SmallestHandle, 1.0f);
    if (!handle)
        return;
    Vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
    // The handle's start has only the rest of the track to travel: value 0.5 and size 0.2 cover
    // 0.4 to 0.6.
    Along(min, axis) = value * (1 - handleSize);
    Along(max, axis) = Along(min, axis) + handleSize;
    handle->SetAnchors(min, max);
    handle->SetActive(handleSize < 1 || !hidesWhenFull);
}

float Scrollbar::TrackPoint(const PointerEvent& event) const
{
    const SceneObject& track = handle ? *handle->Parent() : *Owner();
    const Rect rect = track.LocalRect();
    return Along(event.LocalPoint(track) - rect.Min(), axis) / std::max(Along(rect.Size(), axis), 1.0f);
}

void Scrollbar::OnPointerDown(const PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    // Beside the handle, it jumps to take the pointer by its middle.
    grip = TrackPoint(event) - value * (1 - handleSize);
    if (grip < 0 || grip > handleSize)
        grip = handleSize / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event)
{
    // A full handle has no travel, and the division below would be by zero.
    if (IsInteractable() && handleSize < 1)
        SetValue((TrackPoint(event) - grip) / (1 - handleSize));
}

}

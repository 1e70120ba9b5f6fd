/*
 * Keeps a value within two limits and mirrors it in the anchors of a fill and a handle. Setters
 * and pointer input both end in `Set`, which limits, stores, draws and then notifies.
 */
#include "Engine/UI/Slider.h"

namespace Engine
{

float Slider::NormalizedValue() const
{
    // Empty or reversed limits give 0, which also avoids a division by zero.
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
}

void Slider::SetRange(float min, float max)
{
    minValue = min;
    maxValue = max;
    SetValue(value);
}

void Slider::SetWholeNumbers(bool whole)
{
    wholeNumbers = whole;
    SetValue(value);
}

// Rounds before limiting, so with a maximum of 2.5 a whole-number slider turns 2.7 into 3 and then
// 2.5. With reversed limits the minimum wins.
void Slider::Set(float next, bool notify)
{
    // The limits are set one at a time, and may be the wrong way round in between.
    next = std::max(minValue, std::min(wholeNumbers ? std::round(next) : next, maxValue));
    const bool hasChanged = std::exchange(value, next) != next;
    // Needed even for an unchanged value: 5 stands at 0.5 in 0..10, but at 0.25 in 0..20.
    PlaceParts();
    if (hasChanged && notify)
        valueChanged.Raise(next);
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    Follow(event);
}

void Slider::Follow(const PointerEvent& event)
{
    const SceneObject& track = handle ? *handle->Parent() : fill ? *fill->Parent() : *Owner();
    const Rect rect = track.LocalRect();
    if (IsInteractable() && rect.width > 0)
        SetNormalizedValue(Clamp01((event.LocalPoint(track).x - rect.x) / rect.width));
}

void Slider::OnEnabled()
{
    Selectable::OnEnabled();
    PlaceParts();
}

void Slider::PlaceParts()
{
    const float fraction = NormalizedValue();
    if (fill)
        fill->SetAnchors({0, fill->AnchorMin().y}, {fraction, fill->AnchorMax().y});
    if (handle)
        handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
}

}

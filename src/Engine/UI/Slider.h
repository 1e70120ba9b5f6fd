#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace Engine
{

/// A value that is dragged from left to right.
class Slider : public Selectable, public IDragHandler
{
public:
    float Value() const { return value; }
    /// Kept within the limits; listeners hear of it when it changes.
    void SetValue(float next) { Set(next, true); }
    void SetValueWithoutNotify(float next) { Set(next, false); }
    /// From 0 to 1 between the limits.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);

    void OnPointerDown(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

    /// Each runs from the left edge of its parent to the right one: the fill by its right anchor, the handle by both.
    Ref<SceneObject> fill, handle;
    Event<float> valueChanged;

protected:
    void OnEnabled() override;

private:
    void Set(float next, bool notify);
    void Follow(const PointerEvent& event);
    void PlaceParts();

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
};

}

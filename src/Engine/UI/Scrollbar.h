#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/LayoutTypes.h"
#include "Engine/UI/Selectable.h"

namespace Engine
{

class Scrollbar : public Selectable, public IDragHandler
{
public:
    /// 0 is the left or the bottom.
    float Value() const { return value; }
    void SetValue(float next);
    /// Shows a scroll view's state without telling the listeners. `fraction` is the handle's share of the track.
    void Show(float next, float fraction);

    void OnPointerDown(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;

    Axis axis = Axis::Vertical;
    /// It moves within its parent.
    Ref<SceneObject> handle;
    /// The handle is hidden while there is nothing to scroll.
    bool hidesWhenFull = true;
    Event<float> valueChanged;

private:
    /// The pointer's place along the track, from 0 to 1.
    float TrackPoint(const PointerEvent& event) const;

    float value = 1;
    float handleSize = 1;
    float grip = 0;
};

}

#pragma once

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Stream.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine
{

/// An object's pointer events, for listeners and streams: `Observe(PointerTrigger::Of(object).down)`.
class PointerTrigger : public Component,
                       public IPointerPressHandler,
                       public IPointerClickHandler,
                       public IPointerHoverHandler
{
public:
    /// Added when there is none yet.
    static PointerTrigger& Of(Ref<SceneObject> object);

    void OnPointerDown(const PointerEvent& event) override { down.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { up.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { clicked.Raise(event); }
    void OnPointerEnter(const PointerEvent& event) override { entered.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { exited.Raise(event); }

    Event<const PointerEvent&> down, up, clicked, entered, exited;
};

/// The same for drags. It is apart so that listening to taps does not keep drags from a scroll view above.
class DragTrigger : public Component, public IDragHandler
{
public:
    static DragTrigger& Of(Ref<SceneObject> object);

    void OnBeginDrag(const PointerEvent& event) override { began.Raise(event); }
    void OnDrag(const PointerEvent& event) override { moved.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { ended.Raise(event); }

    Event<const PointerEvent&> began, moved, ended;
};

}

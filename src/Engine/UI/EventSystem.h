#pragma once

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/PointerHandlers.h"

#include <optional>

namespace Engine
{

struct PointerInput;

/// Hands the pointer to the handlers of whatever is drawn under it. Reach it with `Service<EventSystem>()`.
class EventSystem : public Object
{
public:
    /// Something that a tap would reach and that would respond.
    struct Control
    {
        Ref<SceneObject> object;
        /// What shows of it, in pixels of the screen.
        Rect rect;
        /// A point at which nothing else is in the way.
        Vec2 point;
    };

    EventSystem();

    bool IsEnabled() const { return isEnabled; }
    /// While off, nothing hears of the pointer; a press under way ends without a click.
    void SetEnabled(bool enabled) { isEnabled = enabled; }
    /// Enabled, or serving a dialog of the system (`Input::overlay`).
    bool IsListening() const;

    /// The control that was pressed last, until something else is.
    Ref<SceneObject> Selected() const;
    void SetSelected(Ref<SceneObject> object);

    bool IsDragging() const { return press && press->dragged; }

    // Queries, which answer the same whether or not the system is enabled.

    /// The frontmost object that takes the pointer at this point of the screen.
    Ref<SceneObject> HitAt(Vec2 point) const;
    /// The object whose press or click handlers a tap there would reach.
    Ref<SceneObject> TapTargetAt(Vec2 point) const;
    /// The frontmost first.
    std::vector<Control> Controls() const;

private:
    struct Press
    {
        PointerEvent event;
        Ref<SceneObject> origin;
        /// Emptied when it has been told of the release.
        Ref<SceneObject> pressed;
        Ref<SceneObject> clickable;
        Ref<SceneObject> dragged;
        std::vector<Ref<SceneObject>> hovered;
    };

    void OnPointer(const PointerInput& input);
    void Begin(Vec2 position);
    void Move(Vec2 position);
    void End(bool mayClick);
    void Turn(Vec2 position, Vec2 wheel);
    void Hover(Press& current, const Ref<SceneObject>& hit);
    void TryBeginDrag(Press& current);

    std::optional<Press> press;
    Ref<SceneObject> selected;
    bool isEnabled = true;
};

}

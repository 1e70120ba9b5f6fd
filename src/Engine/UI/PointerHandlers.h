#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Engine
{

class Camera;

/// Positions are pixels of the screen, from its lower left corner.
struct PointerEvent
{
    /// The pointer in an object's own space.
    Vec2 LocalPoint(const SceneObject& object) const;
    Vec2 LocalPressPoint(const SceneObject& object) const;

    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last event.
    Vec2 delta{0};
    /// Notches; positive y is away from the user.
    Vec2 wheel{0};
    /// What the pointer is on now.
    Ref<SceneObject> hit;
    /// That of the press; empty for the default view.
    Ref<Camera> camera;
};

/// The base of the interfaces below. An event goes to the nearest object, from the one hit upwards, that has an
/// enabled component with the right interface; every such component on that object gets it.
class IPointerHandler
{
public:
    /// False while it takes the pointer but would do nothing with it.
    virtual bool IsResponsive() const { return true; }

protected:
    ~IPointerHandler() = default;
};

class IPointerPressHandler : public virtual IPointerHandler
{
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when the press turns into another object's drag, or input is switched off.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class IPointerClickHandler : public virtual IPointerHandler
{
public:
    /// Pressed and released on this object, with no drag in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// As with a finger, the pointer is only anywhere while it is down. All objects above the one hit are told.
class IPointerHoverHandler : public virtual IPointerHandler
{
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class IDragHandler : public virtual IPointerHandler
{
public:
    /// A drag goes to the nearest handler that wants its direction, and failing that to the nearest.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    /// False for a drag that starts with the first movement.
    virtual bool UsesDragThreshold() const { return true; }

    /// The pointer went down on it; a drag may follow.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    /// With the position of the press; `OnDrag` follows at once with the present one.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler : public virtual IPointerHandler
{
public:
    virtual void OnWheel(const PointerEvent& event) = 0;
};

/// A press selects the nearest of these, if it is responsive, and otherwise nothing.
class ISelectHandler : public virtual IPointerHandler
{
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

inline bool IsMostlyHorizontal(Vec2 direction)
{
    return std::abs(direction.x) > std::abs(direction.y);
}

}

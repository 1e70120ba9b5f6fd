/*
 * Turns pointer input into calls on the handlers of scene objects. `Begin`, `Move` and `End` carry
 * one gesture through `press`, which is set only from a press to its release or cancellation;
 * `Turn` handles the wheel without it. A point leads to the frontmost placement there, and from
 * its owner a walk up the parents finds the object whose handler is wanted. Handlers may change
 * the scene, so the order of state changes and calls matters throughout.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Picking.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Screen.h"

namespace Engine
{

namespace
{

/// As a part of the screen's height: ten units of the reference screen.
constexpr float DragThreshold = 10.0f / 1334;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<SceneObject>& object)
{
    std::vector<Ref<Handler>> handlers;
    if (!object)
        return handlers;
    for (const auto& component : object->ComponentList())
    {
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled())
            handlers.push_back(handler);
    }
    return handlers;
}

/// The nearest object, from this one upwards, with a handler that passes the test.
template <class Handler, class Test>
Ref<SceneObject> Nearest(Ref<SceneObject> object, Test test)
{
    while (object && std::ranges::none_of(HandlersOn<Handler>(object), [&](auto& handler) { return test(*handler); }))
        object = object->Parent();
    return object;
}

// Takes an enabled handler whether it is responsive or not, so an unresponsive control still keeps
// the event from its parents.
template <class Handler>
Ref<SceneObject> Nearest(Ref<SceneObject> object)
{
    return Nearest<Handler>(std::move(object), [](const Handler&) { return true; });
}

template <class Handler, class... Parameters, class... Args>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(Parameters...), const Args&... args)
{
    // The list is complete before the first call, so handlers may add or remove components; one
    // may also destroy another, hence the test of each reference.
    for (const Ref<Handler>& handler : HandlersOn<Handler>(object))
    {
        if (handler)
            CatchAndLog("pointer handler", [&] { ((*handler).*method)(args...); });
    }
}

template <class Handler>
bool Responds(const Ref<SceneObject>& object)
{
    return std::ranges::any_of(HandlersOn<Handler>(object), [](auto& handler) { return handler->IsResponsive(); });
}

// Leads from a graphic to the control it is part of, such as from a label to the button above it;
// null when nothing up the tree takes presses or clicks.
Ref<SceneObject> TapTargetOf(Ref<SceneObject> object)
{
    while (object && HandlersOn<IPointerPressHandler>(object).empty() &&
           HandlersOn<IPointerClickHandler>(object).empty())
        object = object->Parent();
    return object;
}

std::optional<Placement> FrontmostAt(Vec2 point)
{
    const std::vector<Placement> hits = Picking::At(point);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

/// A point of `placement` at which a tap reaches `target`: the centre if it is free.
std::optional<Vec2> FreePoint(const std::vector<Placement>& all, const Placement& placement,
                              const Ref<SceneObject>& target)
{
    constexpr std::array Fractions{0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    for (const float y : Fractions)
    {
        for (const float x : Fractions)
        {
            const Vec2 point = placement.visibleRect.Min() + placement.visibleRect.Size() * Vec2(x, y);
            // The first match counts as the one in front, so `all` must run from front to back.
            const auto front = std::ranges::find_if(all, [point](const Placement& p) { return p.Contains(point); });
            if (front != all.end() && TapTargetOf(front->drawable->Owner()) == target)
                return point;
        }
    }
    return std::nullopt;
}

}

// `camera` is kept from the press for the whole gesture, even where the pointer moves over another
// camera's objects.
Vec2 PointerEvent::LocalPoint(const SceneObject& object) const
{
    return object.ToLocal(Camera::ScreenToWorld(position, camera));
}

Vec2 PointerEvent::LocalPressPoint(const SceneObject& object) const
{
    return object.ToLocal(Camera::ScreenToWorld(pressPosition, camera));
}

EventSystem::EventSystem()
{
    Service<Input>().pointer.Add(this, [this](const PointerInput& input) { OnPointer(input); });
    // Ends a gesture without a click once listening stops, even if no further pointer input
    // arrives.
    Runtime::Current().On(Phase::Input).Add(this, [this] {
        if (!IsListening())
            End(false);
    });
}

bool EventSystem::IsListening() const
{
    return isEnabled || Service<Input>().overlay;
}

Ref<SceneObject> EventSystem::Selected() const
{
    // A hidden object stays remembered, so it counts as selected again once it is shown.
    return selected && selected->IsActiveInHierarchy() ? selected : nullptr;
}

void EventSystem::SetSelected(Ref<SceneObject> object)
{
    if (object == selected)
        return;
    // `selected` changes first, so `OnDeselect` already sees the new one. If that handler selects
    // something else, the test below drops the outdated `OnSelect`.
    Send(std::exchange(selected, object), &ISelectHandler::OnDeselect);
    if (selected == object)
        Send(object, &ISelectHandler::OnSelect);
}

Ref<SceneObject> EventSystem::HitAt(Vec2 point) const
{
    const std::optional<Placement> hit = FrontmostAt(point);
    return hit ? hit->drawable->Owner() : nullptr;
}

Ref<SceneObject> EventSystem::TapTargetAt(Vec2 point) const
{
    return TapTargetOf(HitAt(point));
}

std::vector<EventSystem::Control> EventSystem::Controls() const
{
    std::vector<Placement> all = Picking::All();
    std::erase_if(all, [](const Placement& placement) { return !placement.takesPointer; });

    std::vector<Control> controls;
    for (const Placement& placement : all)
    {
        const Ref<SceneObject> target = TapTargetOf(placement.drawable->Owner());
        const bool responds = Responds<IPointerPressHandler>(target) || Responds<IPointerClickHandler>(target);
        if (!responds || placement.visibleRect.IsEmpty())
            continue;
        const auto known = std::ranges::find(controls, target, &Control::object);
        // A control's own graphic describes it better than one of its children.
        if (known != controls.end() && placement.drawable->Owner() != target)
            continue;
        // Without a free point a control is left out, or keeps the entry that a child gave it.
        if (const std::optional<Vec2> point = FreePoint(all, placement, target))
            (known != controls.end() ? *known : controls.emplace_back()) = {target, placement.visibleRect, *point};
    }
    return controls;
}

void EventSystem::OnPointer(const PointerInput& input)
{
    if (!IsListening())
        return End(false);
    switch (input.kind)
    {
    case PointerInput::Kind::Down:
        // A second press without a release in between cancels the first.
        End(false);
        Begin(input.position);
        break;
    case PointerInput::Kind::Move: Move(input.position); break;
    case PointerInput::Kind::Up:
        // Brings the gesture to the point of release first, as `End` judges the click by it.
        Move(input.position);
        End(true);
        break;
    case PointerInput::Kind::Wheel: Turn(input.position, input.wheel); break;
    }
}

void EventSystem::Begin(Vec2 position)
{
    Press& current = press.emplace();
    current.event = {.position = position, .pressPosition = position};
    if (const std::optional<Placement> hit = FrontmostAt(position))
    {
        current.origin = hit->drawable->Owner();
        current.event.camera = hit->camera;
    }
    Hover(current, current.origin);

    const Ref<SceneObject> selectable = Nearest<ISelectHandler>(current.origin);
    // An unresponsive control clears the selection instead of passing it on to a parent.
    SetSelected(Responds<ISelectHandler>(selectable) ? selectable : nullptr);

    current.pressed = Nearest<IPointerPressHandler>(current.origin);
    current.clickable = TapTargetOf(current.origin);
    // A handler may destroy `object`; the walk then ends instead of asking it for a parent.
    for (Ref<SceneObject> object = current.origin; object; object = object ? object->Parent() : nullptr)
        Send(object, &IDragHandler::OnPotentialDrag, current.event);
    Send(current.pressed, &IPointerPressHandler::OnPointerDown, current.event);
}

void EventSystem::Move(Vec2 position)
{
    if (!press || position == press->event.position)
        return;
    press->event.delta = position - std::exchange(press->event.position, position);
    Hover(*press, HitAt(position));
    // An expired reference means that the dragged object was destroyed in mid-gesture, which must
    // not start a second drag on something else.
    if (!press->dragged && !press->dragged.IsExpired())
        TryBeginDrag(*press);
    Send(press->dragged, &IDragHandler::OnDrag, press->event);
}

void EventSystem::TryBeginDrag(Press& current)
{
    const Vec2 travel = current.event.position - current.event.pressPosition;
    const auto wants = [travel](const IDragHandler& handler) {
        return handler.IsResponsive() && handler.WantsDrag(travel);
    };
    // An inner handler that does not want this direction yields to an outer one that does; if none
    // does, the nearest gets the drag all the same.
    Ref<SceneObject> target = Nearest<IDragHandler>(current.origin, wants);
    if (!target)
        target = Nearest<IDragHandler>(current.origin);
    if (!target)
        return;
    const bool needsThreshold = HandlersOn<IDragHandler>(target).front()->UsesDragThreshold();
    // Until the threshold is passed, the press can still become a click. On a screen 2668 high it
    // is 20.
    if (needsThreshold && glm::length(travel) < DragThreshold * Service<Screen>().Size().y)
        return;

    current.dragged = target;
    current.clickable = nullptr;
    // The pressed object gets its release now, as it can no longer be clicked. If it is itself the
    // one dragged, `End` sends it later.
    if (current.pressed != target)
        Send(std::exchange(current.pressed, {}), &IPointerPressHandler::OnPointerUp, current.event);
    // From where the finger went down, so that what is dragged stays under it.
    PointerEvent start = current.event;
    start.position = start.pressPosition;
    Send(target, &IDragHandler::OnBeginDrag, start);
}

void EventSystem::End(bool mayClick)
{
    if (!press)
        return;
    // Cleared before any handler runs, so a handler that leads back here finds no press to end
    // twice.
    Press ended = *std::exchange(press, std::nullopt);
    // Decided before `OnPointerUp`, whose handlers may move or hide the target. The release must
    // find the same tap target as the press, though the pointer may have left it in between.
    const bool isClick = mayClick && ended.clickable && TapTargetAt(ended.event.position) == ended.clickable;
    Send(ended.pressed, &IPointerPressHandler::OnPointerUp, ended.event);
    if (isClick)
        Send(ended.clickable, &IPointerClickHandler::OnPointerClick, ended.event);
    Send(ended.dragged, &IDragHandler::OnEndDrag, ended.event);
    Hover(ended, nullptr);
}

void EventSystem::Turn(Vec2 position, Vec2 wheel)
{
    const std::optional<Placement> hit = FrontmostAt(position);
    if (!hit)
        return;
    const PointerEvent event{position, position, Vec2(0), wheel, hit->drawable->Owner(), hit->camera};
    // A wheel is turned for the page, even over a strip that scrolls sideways.
    const auto scrollsAlong = [wheel](const IDragHandler& handler) {
        // Only a drag handler that also takes the wheel qualifies, and it is asked with the turn
        // in place of a finger's travel.
        return dynamic_cast<const IWheelHandler*>(&handler) && handler.WantsDrag(wheel);
    };
    const Ref<SceneObject> best = Nearest<IDragHandler>(event.hit, scrollsAlong);
    Send(best ? best : Nearest<IWheelHandler>(event.hit), &IWheelHandler::OnWheel, event);
}

void EventSystem::Hover(Press& current, const Ref<SceneObject>& hit)
{
    current.event.hit = hit;
    std::vector<Ref<SceneObject>> now;
    for (Ref<SceneObject> object = hit; object; object = object->Parent())
        now.push_back(object);
    const std::vector<Ref<SceneObject>> before = std::exchange(current.hovered, now);

    // Only the difference is sent: from a label in a button on a page to the bare page, label and
    // button hear an exit and the page hears nothing.
    for (const Ref<SceneObject>& object : before)
    {
        if (std::ranges::find(now, object) == now.end())
            Send(object, &IPointerHoverHandler::OnPointerExit, current.event);
    }
    for (const Ref<SceneObject>& object : now)
    {
        if (std::ranges::find(before, object) == before.end())
            Send(object, &IPointerHoverHandler::OnPointerEnter, current.event);
    }
}

}

#include "Engine/Scene/Input.h"

#include "Engine/Core/Runtime.h"

namespace Engine
{

Input::Input()
{
    Runtime::Current().On(Phase::Input).Add(this, [this] { Dispatch(); });
}

void Input::Dispatch()
{
    keys.clear();
    wasPressed = wasReleased = false;
    // One tap a frame, so that what it sets off (an input lock, say) is in force for the next.
    while (!queue.empty() && !wasReleased)
    {
        const RawEvent event = std::move(queue.front());
        queue.pop_front();
        std::visit([this](const auto& value) { Deliver(value); }, event);
    }
}

void Input::Deliver(const PointerInput& event)
{
    position = event.position;
    if (event.kind == PointerInput::Kind::Down)
    {
        isHeld = wasPressed = true;
        pressed.Raise();
    }
    else if (event.kind == PointerInput::Kind::Up)
        wasReleased = std::exchange(isHeld, false);
    pointer.Raise(event);
}

void Input::Deliver(Key event)
{
    if (overlay)
        return overlayKey.Raise(event);
    keys.push_back(event);
    key.Raise(event);
}

}

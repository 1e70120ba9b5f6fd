#pragma once

#include "Engine/Core/Stream.h"
#include "Engine/UI/Selectable.h"

namespace Engine
{

class Button : public Selectable, public IPointerClickHandler
{
public:
    /// The event that screens listen to, and that `Node::OnClick` wires. A button that filters its clicks has its own.
    virtual Event<>& ClickEvent() { return clicked; }
    /// Of `clicked`.
    Stream<> Clicks() { return Observe(clicked); }

    void OnPointerClick(const PointerEvent& event) override;

    /// Every tap while it is interactable.
    Event<> clicked;
};

}

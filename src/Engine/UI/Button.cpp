/*
 * Passes a tap on to `clicked`, but only while the button is interactable.
 */
#include "Engine/UI/Button.h"

namespace Engine
{

void Button::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        clicked.Raise();
}

}

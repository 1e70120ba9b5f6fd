/*
 * Flips a flag on a click and shows it by a mark; `SetOn` tells the listeners, and only of a real
 * change.
 */
#include "Engine/UI/Toggle.h"

namespace Engine
{

void Toggle::SetOn(bool value)
{
    if (value == isOn)
        return;
    SetOnWithoutNotify(value);
    valueChanged.Raise(value);
}

void Toggle::SetOnWithoutNotify(bool value)
{
    isOn = value;
    if (mark)
        mark->SetActive(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        SetOn(!isOn);
}

void Toggle::OnEnabled()
{
    Selectable::OnEnabled();
    // Brings the mark in line with the flag without an event.
    SetOnWithoutNotify(isOn);
}

}

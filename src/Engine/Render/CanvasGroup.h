#pragma once

#include "Engine/Core/SceneObject.h"

namespace Engine
{

/// Fades, or switches off for the pointer, everything on and below its object.
class CanvasGroup final : public Component
{
public:
    /// False when a group on or above the object is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    float Alpha() const { return alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float value);

    /// When false, controls inside do not respond, though they still stop the pointer.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    /// When false, the pointer passes through.
    bool blocksRaycasts = true;

private:
    float alpha = 1;
    bool interactable = true;
};

}

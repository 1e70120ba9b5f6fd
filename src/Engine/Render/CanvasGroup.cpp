#include "Engine/Render/CanvasGroup.h"

#include "Engine/Render/Revision.h"

namespace Engine
{

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable)
        return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::SetInteractable(bool value)
{
    // A change of structure, so that the controls below, which keep what they found, look again.
    SetLook(*this, interactable, value);
}

void CanvasGroup::SetAlpha(float value)
{
    SetPaint(*this, alpha, Clamp01(value));
}

}

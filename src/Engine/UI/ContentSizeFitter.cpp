/*
 * Sizes an object to its measured content along each axis that has a fit mode, and marks the
 * layout dirty when a mode changes or the component is enabled.
 */
#include "Engine/UI/ContentSizeFitter.h"

#include "Engine/UI/Layout.h"

namespace Engine
{

void ContentSizeFitter::SetFit(FitMode& field, FitMode mode)
{
    if (std::exchange(field, mode) != mode && Owner())
        Layout::MarkDirty(*Owner());
}

void ContentSizeFitter::Fit(Axis axis, FitMode mode)
{
    SceneObject& object = *Owner();
    if (mode == FitMode::Unconstrained || Layout::IsStretched(object, axis) || Layout::IsPlacedByParent(object))
        return;
    // An object that yields no measure keeps the size it has.
    if (const std::optional<Extent> extent = Layout::Measure(object, axis))
        Layout::AssignSize(object, axis, mode == FitMode::MinSize ? extent->min : extent->preferred);
}

void ContentSizeFitter::OnEnabled()
{
    Layout::MarkDirty(*Owner());
}

void ContentSizeFitter::OnStart()
{
    Layout::Flush();
}

void ContentSizeFitter::OnRectChanged()
{
    Layout::NoteRectChange(*Owner());
}

}

/*
 * Keeps the layout in step with what is drawn: a change of look, shape or enabled state queues the
 * owner through Layout::MarkDirty, so sizes settle in a later layout and not within the call.
 * Enabling also makes sure that the event system exists.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutElement.h"

namespace Engine
{

void Graphic::SetAllDirty()
{
    Invalidate();
    if (Owner())
        Layout::MarkDirty(*Owner());
}

void Graphic::SetShapeDirty()
{
    Reshape();
    if (Owner())
        Layout::MarkDirty(*Owner());
}

void Graphic::FixSize(Vec2 size)
{
    SceneObject& object = *Owner();
    // Anchors that stretch, say from 0 to 1, collapse to their midpoint 0.5, so the parent's size
    // no longer adds to this one.
    const Vec2 anchor = (object.AnchorMin() + object.AnchorMax()) / 2.0f;
    object.SetAnchors(anchor, anchor);
    const Ref<LayoutElement> element = object.GetOrAddComponent<LayoutElement>();
    element->SetFixedSize(Axis::Horizontal, size.x);
    element->SetFixedSize(Axis::Vertical, size.y);
}

void Graphic::OnEnabled()
{
    Drawable::OnEnabled();
    // The first thing that can be hit brings the event system into being.
    Service<EventSystem>();
    Layout::MarkDirty(*Owner());
}

void Graphic::OnDisabled()
{
    Drawable::OnDisabled();
    Layout::MarkDirty(*Owner());
}

bool HitArea::Contains(Vec2 localPoint) const
{
    const Rect rect = Owner()->LocalRect();
    // A reach of 8 makes a 20 by 20 rectangle take 36 by 36.
    return Rect::FromCorners(rect.Min() - reach, rect.Max() + reach).Contains(localPoint);
}

void TakePointer(SceneObject& object)
{
    if (const Ref<Graphic> graphic = object.GetComponent<Graphic>())
        graphic->raycastTarget = true;
    else
        object.AddComponent<HitArea>();
}

}

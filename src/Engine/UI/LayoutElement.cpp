/*
 * Holds an object's size rules and tells sizes that the layout gave apart from sizes that other
 * code set. For each axis it remembers the size delta that the layout last assigned; a different
 * one found later counts as fixed. Editing the rules and switching the component on or off mark
 * the object for layout.
 */
#include "Engine/UI/LayoutElement.h"

#include "Engine/UI/Layout.h"

namespace Engine
{

LayoutElement* LayoutElement::Of(const SceneObject& object)
{
    LayoutElement* element = object.GetComponent<LayoutElement>().Get();
    return element && element->IsEnabled() ? element : nullptr;
}

LayoutRules& LayoutElement::EditRules()
{
    if (Owner())
        Layout::MarkResized(*Owner());
    return rules;
}

// If the layout assigned 100 and the size delta now reads 140, other code set it, and 140 is the
// fixed size. On a stretched axis such a difference is ignored.
std::optional<float> LayoutElement::FixedSize(Axis axis) const
{
    const AxisState& state = axes[static_cast<std::size_t>(axis)];
    const SceneObject& object = *Owner();
    const float size = Along(object.SizeDelta(), axis);
    const bool wasSetByCode = state.assigned && size != *state.assigned && !Layout::IsStretched(object, axis);
    return wasSetByCode ? size : state.fixed;
}

void LayoutElement::SetFixedSize(Axis axis, std::optional<float> size)
{
    SceneObject& object = *Owner();
    StateOf(axis) = {.fixed = size};
    if (!Layout::IsStretched(object, axis))
        Layout::AssignSize(object, axis, size.value_or(Along(object.SizeDelta(), axis)));
    Layout::MarkResized(object);
}

float LayoutElement::PreferredWidth() const
{
    return Layout::PreferredWidth(*Owner());
}

float LayoutElement::PreferredHeight() const
{
    return Layout::PreferredHeight(*Owner());
}

// A fixed size beats the aspect, and the minimum beats everything: a width of 200 with aspect 2
// wants a height of 100, or 120 if the minimum is 120.
std::optional<Extent> LayoutElement::Constrain(Axis axis, std::optional<Extent> content) const
{
    if (const std::optional<float> fixed = FixedSize(axis))
        content = {*fixed, *fixed, true};
    else if (rules.aspect && axis == Axis::Vertical)
    {
        const float height = std::max(Owner()->Size().x, 0.0f) / *rules.aspect;
        content = {height, height, true};
    }

    const float min = Along(rules.min, axis), max = std::max(min, Along(rules.max, axis));
    if (!content && min <= 0)
        return std::nullopt;
    const Extent extent = content.value_or(Extent());
    return Extent{std::clamp(extent.min, min, max), std::clamp(extent.preferred, min, max), extent.isRigid};
}

// Must run before the size delta changes, or the layout's own size would pass for a wish.
void LayoutElement::NoteAssigned(Axis axis, float sizeDelta)
{
    StateOf(axis) = {.fixed = FixedSize(axis), .assigned = sizeDelta};
}

void LayoutElement::NoteFitted(Axis axis)
{
    StateOf(axis).assigned = Along(Owner()->SizeDelta(), axis);
}

void LayoutElement::OnEnabled()
{
    Layout::MarkResized(*Owner());
}

void LayoutElement::OnStart()
{
    Layout::Flush();
}

void LayoutElement::OnDisabled()
{
    Layout::MarkResized(*Owner());
}

void LayoutElement::OnRectChanged()
{
    Layout::NoteRectChange(*Owner());
}

}

/*
 * Sizes UI objects by their content in two ways. A text goes through the base fitter or, on an
 * axis with a limit switched on, through `FitWithinLimits`, which assigns the measured size
 * itself; `Limit` applies the bounds. The other component adds up its children's heights and
 * checks the sum again every frame.
 */
#include "Vestra/CommonUI/SizeFitters.h"

#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutGroups.h"

namespace Vestra::CommonUI
{

void TextContentSizeFitter::SetLayoutHorizontal()
{
    if (isLimitWidthPreferredSize)
        FitWithinLimits(Axis::Horizontal);
    else
        ContentSizeFitter::SetLayoutHorizontal();
}

void TextContentSizeFitter::SetLayoutVertical()
{
    if (isLimitHeightPreferredSize || isMinHeightPreferredSize)
        FitWithinLimits(Axis::Vertical);
    else
        ContentSizeFitter::SetLayoutVertical();
}

void TextContentSizeFitter::FitWithinLimits(Axis axis)
{
    SceneObject& object = *Owner();
    // Nothing is assigned when there is no measurement or when the parent places the object.
    if (const auto content = Layout::Measure(object, axis); content && !Layout::IsPlacedByParent(object))
        Layout::AssignSize(object, axis, content->preferred);
}

Extent TextContentSizeFitter::Limit(Axis axis, Extent content) const
{
    const bool isHorizontal = axis == Axis::Horizontal;
    // A preferred height of 340 under a limit of 200 becomes 200; with only a minimum of 80, one
    // of 50 becomes 80.
    if (isHorizontal ? isLimitWidthPreferredSize : isLimitHeightPreferredSize)
    {
        const float limit = isHorizontal ? limitWidth : limitHeight;
        return {std::min(content.min, limit), std::min(content.preferred, limit), true};
    }
    if (!isHorizontal && isMinHeightPreferredSize)
        return {std::max(content.min, minHeight), std::max(content.preferred, minHeight), content.isRigid};
    return content;
}

void CommonSizeFitterAssist::OnEnabled()
{
    // A list that was already collected is kept, so children added since then are not counted.
    if (children.empty())
        children = Owner()->Children();
    ResetSize();
}

void CommonSizeFitterAssist::OnStart()
{
    children = Owner()->Children();
    if (const auto group = Owner()->GetComponent<VerticalLayoutGroup>())
    {
        addOffset = group->Padding().Total(Axis::Vertical);
        spacing = group->Spacing();
    }
    ResetSize();
}

void CommonSizeFitterAssist::OnFrame()
{
    // Exact comparison works here because unchanged children give the same sum.
    if (WantedHeight() != lastHeight)
        ResetSize();
}

void CommonSizeFitterAssist::ResetSize()
{
    lastHeight = WantedHeight();
    Owner()->SetHeight(lastHeight);
    isEnable = true;
}

float CommonSizeFitterAssist::WantedHeight() const
{
    float height = addOffset;
    // An empty reference adds neither height nor spacing.
    for (const Ref<SceneObject>& child : children)
        height += child ? child->Size().y + spacing : 0;
    return height;
}

}

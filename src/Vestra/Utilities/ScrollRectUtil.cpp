/*
 * Both overloads reduce their layout to rows of one fixed step and share a formula that divides
 * the row's offset by the distance the content can travel.
 */
#include "Vestra/Utilities/ScrollRectUtil.h"

#include "Engine/UI/LayoutGroups.h"
#include "Engine/UI/ScrollRect.h"

namespace Vestra::Utilities::ScrollRectUtil
{

namespace
{

Vec2 VisibleSize(const ScrollRect& scroll, const Insets& padding)
{
    return scroll.View()->Size() - Vec2(padding.Total(Axis::Horizontal), padding.Total(Axis::Vertical));
}

float PositionOfRow(int row, int rows, float step, float visible)
{
    // With 10 rows of 100 and 400 visible, the travel is 600: row 3 gives 0.5, and rows from 6 on
    // give 0.
    const float travel = step * static_cast<float>(rows) - visible;
    return travel > 0 ? Clamp01(1 - step * static_cast<float>(row) / travel) : 1;
}

}

float GetScrollNormalizedPosition(int index, int count, const ScrollRect& scroll, const VerticalLayoutGroup& layout,
                                  const SceneObject& cell)
{
    return PositionOfRow(index, count, layout.Spacing() + cell.Size().y, VisibleSize(scroll, layout.Padding()).y);
}

float GetScrollNormalizedPosition(int index, int count, const ScrollRect& scroll, const GridLayoutGroup& layout)
{
    const Vec2 visible = VisibleSize(scroll, layout.Padding());
    const Vec2 step = layout.Spacing() + layout.CellSize();
    const int columns = step.x > 0 ? std::max(1, static_cast<int>(visible.x / step.x)) : 1;
    // Rounds the row count up: 10 items in 3 columns make 4 rows, and index 7 lies in row 2.
    return PositionOfRow(index / columns, (count + columns - 1) / columns, step.y, visible.y);
}

}

/*
 * Wraps indices and cell positions, and turns drag distances into pages, without any state.
 */
#include "App/CommonUI/Widgets/StripRules.h"

#include <cmath>

namespace App::CommonUI
{

namespace StripRules
{

int WrapIndex(int index, int count)
{
    if (count <= 0)
        return 0;
    const int rest = index % count;
    // C++ remainders keep the sign: -1 of 5 gives -1, then 4.
    return rest < 0 ? rest + count : rest;
}

float WrapShift(float cellX, float stripX, float cellWidth, int count)
{
    const float span = cellWidth * static_cast<float>(count);
    const float shown = cellX + stripX;
    if (std::abs(shown) <= span / 2)
        return 0;
    // Five cells of 100 span 500: one shown at 260 moves to -240.
    return shown > 0 ? -span : span;
}

int DragPages(float distance, float cellWidth, float threshold)
{
    if (distance <= threshold || cellWidth <= 0)
        return 0;
    // 250 over cells of 100 turns 3 pages.
    return static_cast<int>(std::ceil(distance / cellWidth));
}

}

}

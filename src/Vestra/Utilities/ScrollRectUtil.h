#pragma once

#include "Engine/Core/Namespaces.h"

namespace Engine
{
class GridLayoutGroup;
class SceneObject;
class ScrollRect;
class VerticalLayoutGroup;
}

/// The vertical scroll position, from 1 at the top to 0 at the bottom, that brings an item to the top of the view.
/// It is 1 when everything fits.
namespace Vestra::Utilities::ScrollRectUtil
{

float GetScrollNormalizedPosition(int index, int count, const ScrollRect& scroll, const VerticalLayoutGroup& layout,
                                  const SceneObject& cell);
/// Where not even one column fits, one is assumed.
float GetScrollNormalizedPosition(int index, int count, const ScrollRect& scroll, const GridLayoutGroup& layout);

}

#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>
#include <string_view>
#include <vector>

/// The named bands in which world drawables are sorted before their sorting order. "Default" is 0, where canvases and
/// drawables without a layer lie.
namespace Engine::SortingLayers
{

inline constexpr char Default[] = "Default";

/// Orders the layers back to front; "Default" may be among them. A name that is not given comes after them all.
void Define(const std::vector<std::string>& backToFront);

/// Where a layer sorts: lower is further back.
int ValueOf(std::string_view name);

}

#pragma once

#include "Engine/Core/Namespaces.h"

#include <string_view>

/// The branches of a main story, and the server's codes for them.
namespace App::CommonUI::RouteType
{

inline constexpr char NotSelect[] = "0";
inline constexpr char A[] = "a";
inline constexpr char B[] = "b";
inline constexpr char C[] = "c";

enum class Route
{
    Common,
    RouteA,
    RouteB,
    /// The epilogue for having finished both.
    Comp
};

constexpr bool IsCommon(std::string_view route)
{
    return route.empty() || route == NotSelect;
}
constexpr bool IsRouteA(std::string_view route)
{
    return route == A;
}
constexpr bool IsRouteB(std::string_view route)
{
    return route == B;
}

constexpr Route GetRoute(std::string_view route)
{
    return IsRouteA(route) ? Route::RouteA : IsRouteB(route) ? Route::RouteB : Route::Common;
}

}

namespace App
{
namespace RouteType = CommonUI::RouteType;
}

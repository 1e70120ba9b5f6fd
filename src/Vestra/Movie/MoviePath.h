#pragma once

#include <string>

namespace Vestra::Movie
{

/// Where a movie lies in the common-data package.
inline std::string GetMoviePath(const std::string& fileName)
{
    return "/movie/" + fileName + ".usm";
}

}

/*
 * Sorts image names by case-sensitive prefix; most checks expect a leading slash, so "/bg_01" is a
 * background and "bg_01" is not.
 */
#include "Vestra/Story/Corvalis/Services/DetectImageKindService.h"

#include <algorithm>

namespace Vestra::Story::Corvalis::DetectImageKindService
{
namespace
{

bool HasPrefix(std::string_view name, std::string_view prefix, bool isPath = true)
{
    return isPath ? name.starts_with(PrefixPath(prefix)) : name.starts_with(prefix);
}

}

std::string PrefixPath(std::string_view name)
{
    // The view is copied to a string first, as a char cannot be joined to a view.
    return ImagePrefixSlash + std::string(name);
}

bool IsCard(std::string_view imageName)
{
    return HasPrefix(imageName, CardImagePrefix);
}

bool IsBg(std::string_view imageName)
{
    return HasPrefix(imageName, BgImagePrefix);
}

bool IsStill(std::string_view imageName)
{
    return HasPrefix(imageName, StillImagePrefix);
}

bool IsSt(std::string_view imageName)
{
    // The underscore in the prefix matters: "/still_01" begins with "/st" but not with "/st_".
    return HasPrefix(imageName, StImagePrefix);
}

bool IsFrontispiece(std::string_view name, bool isPath)
{
    return HasPrefix(name, FrontispieceImagePrefix, isPath);
}

bool IsMovie(std::string_view name, bool isPath)
{
    return HasPrefix(name, MovieImagePrefix, isPath);
}

bool IsHightFit(std::string_view imageName)
{
    // Skips `HasPrefix`, because these prefixes already contain the slash and would otherwise get
    // a second one.
    return std::ranges::any_of(HeightFitImagePrefixes,
                               [&](std::string_view prefix) { return imageName.starts_with(prefix); });
}

}

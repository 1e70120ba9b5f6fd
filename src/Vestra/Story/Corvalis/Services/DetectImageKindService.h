#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>
#include <string_view>

/// Tells stage images apart by how their names begin.
namespace Vestra::Story::Corvalis::DetectImageKindService
{

inline constexpr char ImagePrefixSlash = '/';
inline constexpr std::string_view CardImagePrefix = "card", BgImagePrefix = "bg", StImagePrefix = "st_",
                                  StillImagePrefix = "still", FrontispieceImagePrefix = "fr", DrImagePrefix = "dr",
                                  MovieImagePrefix = "mv";
/// Of the pictures fitted to the screen's height, with the slash in front.
inline constexpr std::string_view HeightFitImagePrefixes[] = {"/dr", "/st_", "/card"};

std::string PrefixPath(std::string_view name);

bool IsCard(std::string_view imageName);
bool IsBg(std::string_view imageName);
bool IsStill(std::string_view imageName);
bool IsSt(std::string_view imageName);
/// A path begins with a slash, as the names above do.
bool IsFrontispiece(std::string_view name, bool isPath);
bool IsMovie(std::string_view name, bool isPath);
/// It is fitted to the screen's height.
bool IsHightFit(std::string_view imageName);

}

#pragma once

#include <string>

namespace App::CommonUI
{

struct CharaImageInfo
{
    std::string imageName;
    std::string expression;
    float offsetY = 0;
};

/// How each character stands outside a story.
namespace CharaImageName
{

inline constexpr char DefaultCharaCode[] = "1";

/// An unknown code gives the default character's.
CharaImageInfo GetInfo(std::string_view charaCd);

}

}

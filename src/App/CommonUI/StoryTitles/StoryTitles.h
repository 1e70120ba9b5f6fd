#pragma once

#include "Engine/UI/Node.h"

namespace App::CommonUI::StoryTitles
{

/// Gives the node a `TitleInfoList` with the title cards of the kinds "fr_chapter" and "fr_place".
Node AddTo(const Node& node);

}

#pragma once

#include "App/CommonUI/Theme/Theme.h"

// The parts that the play and its result share.
namespace App::Minigame::PlayLayout
{

/// A line that stands over the play's pictures, on a dark plate: the partner's clothes and the paths may be as light
/// as the text.
inline Node Prompt(std::string_view key)
{
    using namespace Theme;
    return Backed(Row({.padding = {Space::M, Space::S}}, Caption(key, {.size = TypeSize::Body, .onPicture = true})),
                  PanelKind::Dark);
}

}

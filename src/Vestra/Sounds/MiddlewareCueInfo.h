/*
 * Describes a cue by its full name and its two parts, which are what the sheet registry looks it
 * up by.
 */
#pragma once

#include "Vestra/Sounds/SoundTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vestra::Sounds
{

struct MiddlewareCueInfo
{
    static std::string CreateCueInfoName(std::string_view sheet, std::string_view cue);

    std::string name;
    std::string cueSheet;
    std::string cue;
    // Find leaves this at Bgm, whatever the cue.
    SoundChannelKind kind = SoundChannelKind::Bgm;
};

namespace MiddlewareSourceMap
{

/// Empty unless the name has exactly one slash.
std::optional<MiddlewareCueInfo> Find(std::string_view cueName);

}

}

/*
 * Joins and splits cue names of the form "sheet/cue".
 */
#include "Vestra/Sounds/MiddlewareCueInfo.h"

#include "Engine/Data/Strings.h"

#include <fmt/format.h>

namespace Vestra::Sounds
{

std::string MiddlewareCueInfo::CreateCueInfoName(std::string_view sheet, std::string_view cue)
{
    return fmt::format("{}/{}", sheet, cue);
}

std::optional<MiddlewareCueInfo> MiddlewareSourceMap::Find(std::string_view cueName)
{
    const auto pieces = Strings::Split(cueName, "/");
    // "Se/Click" gives sheet "Se" and cue "Click", while "Click" and "A/B/C" give nothing.
    if (pieces.size() != 2)
        return std::nullopt;
    return MiddlewareCueInfo{.name = std::string(cueName), .cueSheet = pieces[0], .cue = pieces[1]};
}

}

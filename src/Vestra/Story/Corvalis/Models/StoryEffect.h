#pragma once

#include "Engine/Data/Json.h"

#include <optional>
#include <string>

namespace Vestra::Story::Corvalis
{

/// The master record of an effect animation.
struct StoryEffect
{
    /// None when one of the names is empty.
    static std::optional<StoryEffect> Create(const std::optional<JsonObject>& record);

    std::string animation_cd;
    int loop_count = 0;
    std::string prefab_name;
    std::string animation_name;
};

}

/*
 * Reads an effect's master record from JSON and turns it down unless its code, prefab name and
 * animation name are all filled.
 */
#include "Vestra/Story/Corvalis/Models/StoryEffect.h"

#include "Engine/Core/Math.h"
#include "Vestra/Utilities/DictExtension.h"

namespace Vestra::Story::Corvalis
{

std::optional<StoryEffect> StoryEffect::Create(const std::optional<JsonObject>& record)
{
    using namespace Utilities::DictExtension;

    if (!record)
        return std::nullopt;
    // The values follow the order of the struct's members. Three of them are strings, so swapping
    // two would still compile.
    StoryEffect effect{GetAsString(*record, "animation_cd"), SaturatingCast<int>(GetAsLong(*record, "loop_count")),
                       GetAsString(*record, "prefab_name"), GetAsString(*record, "animation_name")};
    if (effect.animation_cd.empty() || effect.prefab_name.empty() || effect.animation_name.empty())
        return std::nullopt;
    return effect;
}

}

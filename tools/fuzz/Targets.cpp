/*
 * Maps a target's name to its function in a fixed table, and turns a broken promise into an
 * exception.
 */
#include "tools/fuzz/Targets.h"

namespace Fuzz
{

namespace
{

/// seeds.py has one function for each.
constexpr Target Targets[] = {
    {"answer", Answer, true},
    {"link", Link},
    {"markup", Markup},
    {"ticket", Ticket, true},
    {"pvr", Pvr},
    {"face", FaceAtlas, true},
    {"strings", StringTable},
    {"preferences", PreferenceFiles},
    {"cache", CacheFiles},
    {"avatar", AvatarAtlas, true},
    {"picture", Picture},
    {"guide", EventGuide, true},
    {"samples", SamplePictures, true},
    {"purchases", PendingPurchases, true},
};

}

const Target& FindTarget(std::string_view name)
{
    const auto target = std::ranges::find(Targets, name, &Target::name);
    if (target == std::end(Targets))
        throw std::invalid_argument(fmt::format("there is no fuzz target '{}'", name));
    // The reference leads into the constant table, so callers may keep it to the end of the
    // program.
    return *target;
}

void Require(bool holds, const char* promise)
{
    // The promise is worded as what should hold: "the store starts" is reported as "it is not true
    // that the store starts".
    if (!holds)
        throw std::logic_error(fmt::format("it is not true that {}", promise));
}

}

/*
 * Maps a minigame type to its two localisation keys. One switch pairs the name key with the points
 * key, and each public function returns its half of that pair as a string.
 */
#include "App/Common/Api/Response/MinigameType.h"

namespace App::Common::Api::MinigameTypeExention
{
namespace
{

struct Keys
{
    const char* name = "";
    const char* points = "";
};

Keys KeysOf(MinigameType type)
{
    using Key = MinigameTypeLocalizeKey;
    switch (type)
    {
    case MinigameType::Normal: return {Key::MinigameNormal, Key::MinigamePointNormal};
    case MinigameType::ScenarioEvent:
    // Archive events share the scenario keys, so a key alone doesn't tell the two kinds apart.
    case MinigameType::ArchiveEvent: return {Key::MinigameScenario, Key::MinigamePointScenario};
    case MinigameType::CollectEvent: return {Key::MinigameCollect, Key::MinigamePointCollect};
    case MinigameType::RookieEvent: return {Key::MinigameRookie, Key::MinigamePointRookie};
    case MinigameType::PartyEvent: return {Key::MinigameParty, Key::MinigamePointParty};
    }
    return {};
}

}

std::string GetNameKey(MinigameType type)
{
    return KeysOf(type).name;
}

std::string GetPointNameKey(MinigameType type)
{
    return KeysOf(type).points;
}

}

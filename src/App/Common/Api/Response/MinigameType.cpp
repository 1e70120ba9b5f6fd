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
    switch (type)
    {
    case MinigameType::Normal: return {"MINIGAME_NORMAL", "MINIGAME_POINT_NORMAL"};
    case MinigameType::ScenarioEvent:
    case MinigameType::ArchiveEvent: return {"MINIGAME_SCENARIO", "MINIGAME_POINT_SCENARIO"};
    case MinigameType::CollectEvent: return {"MINIGAME_COLLECT", "MINIGAME_POINT_COLLECT"};
    case MinigameType::RookieEvent: return {"MINIGAME_ROOKIE", "MINIGAME_POINT_ROOKIE"};
    case MinigameType::PartyEvent: return {"MINIGAME_PARTY", "MINIGAME_POINT_PARTY"};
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

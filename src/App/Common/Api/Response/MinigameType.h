/*
 * Defines the kinds of game, a compile-time test for each kind, and the text keys that belong to
 * them. The two key lookups at the end are ordinary functions and, unlike the tests, can't be used
 * in constant expressions.
 */
#pragma once

#include <string>

namespace App::Common::Api
{

/// The everyday game, and one game for each kind of event.
enum class MinigameType
{
    // Values follow from position, from 0 for Normal to 5 for ArchiveEvent, so an entry inserted
    // in the middle renumbers those after it.
    Normal,
    ScenarioEvent,
    CollectEvent,
    RookieEvent,
    PartyEvent,
    ArchiveEvent
};

namespace MinigameTypeExention
{

constexpr bool IsNormal(MinigameType type)
{
    return type == MinigameType::Normal;
}
constexpr bool IsScenarioEvent(MinigameType type)
{
    return type == MinigameType::ScenarioEvent;
}
constexpr bool IsCollectEvent(MinigameType type)
{
    return type == MinigameType::CollectEvent;
}
constexpr bool IsRookieEvent(MinigameType type)
{
    return type == MinigameType::RookieEvent;
}
constexpr bool IsPartyEvent(MinigameType type)
{
    return type == MinigameType::PartyEvent;
}
// IsScenarioEvent is false for this kind, although both kinds get the same keys from GetNameKey
// and GetPointNameKey.
constexpr bool IsArchiveEvent(MinigameType type)
{
    return type == MinigameType::ArchiveEvent;
}

struct MinigameTypeLocalizeKey
{
    static constexpr const char* MinigameNormal = "MINIGAME_NORMAL";
    static constexpr const char* MinigameCollect = "MINIGAME_COLLECT";
    static constexpr const char* MinigameScenario = "MINIGAME_SCENARIO";
    static constexpr const char* MinigameRookie = "MINIGAME_ROOKIE";
    static constexpr const char* MinigameParty = "MINIGAME_PARTY";
    static constexpr const char* MinigamePointNormal = "MINIGAME_POINT_NORMAL";
    static constexpr const char* MinigamePointCollect = "MINIGAME_POINT_COLLECT";
    static constexpr const char* MinigamePointScenario = "MINIGAME_POINT_SCENARIO";
    static constexpr const char* MinigamePointRookie = "MINIGAME_POINT_ROOKIE";
    static constexpr const char* MinigamePointParty = "MINIGAME_POINT_PARTY";
};

// The string keys of the kind's name and of its points; empty for a value outside the enumeration.
std::string GetNameKey(MinigameType type);
std::string GetPointNameKey(MinigameType type);

}

}

#pragma once

#include "sandbox/Masters.h"

#include <algorithm>
#include <array>

// The tables that follow from the packed catalogue and stories, with the rules that the handlers share with them.
namespace Sandbox
{

namespace Rules
{
constexpr int GemsPerTicket = 10;
constexpr int GemsPerKey = 30;
/// The point-of-view story opens once this ticket of its chapter is read.
constexpr int PovTicketNo = 3;
constexpr int CardLevels = 4;
constexpr int SparsPerLevel = 2;
/// The clothes' charm that opens each deck position: the first two are open from the start.
constexpr std::array<std::int64_t, 4> DeckPositionCharm{0, 0, 500, 1000};

/// The deck positions that clothes of this much charm open.
constexpr int OpenDeckPositions(std::int64_t avatarCharm)
{
    return static_cast<int>(
        std::ranges::count_if(DeckPositionCharm, [&](std::int64_t need) { return avatarCharm >= need; }));
}

/// The love points, both gauges together, that earn the chapter's letter and card.
inline std::int64_t LoveForGifts(Row chapter)
{
    return 5 * chapter.Int("story_num");
}
inline std::int64_t CharmOf(Row card, int level)
{
    return card.Int("parameter") + 10 * card.Int("rarity") * level;
}
}

/// Adds the card and special-story tables, and completes those of items, avatars, presents and missions.
void DeriveMasters(const Masters& masters, std::map<std::string, Json>& tables);

JsonObject StoryListOf(const Masters& masters, const std::string& charaCd);

/// Counted from 1; empty beyond the chapter's end.
std::string TicketOf(Row chapter, int ticketNo);
/// The story that a chapter is a part of: a character's special talk, or an extra told in parts; empty for one that
/// stands alone.
std::string GroupOf(Row chapter);
/// The point-of-view or premium story beside a chapter.
Row SideStoryOf(const Masters& masters, Row chapter);

}

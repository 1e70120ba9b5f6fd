#pragma once

#include "sandbox/Call.h"

#include <optional>

namespace Sandbox
{

/// One place of a ranking, before it is written for the wire.
struct RankedEntry
{
    std::string searchCode;
    std::int64_t points = 0;
    int rank = 0;
};

/// Highest points first; equal points share a rank and the next rank skips past them (1, 2, 2, 4). Ties keep the order
/// that they came in.
void AssignRanks(std::vector<RankedEntry>& entries);

/// The ranks at which rewards change; the border rows are the entries that stand last at or above each.
inline constexpr int BorderRanks[] = {1, 10, 50, 100, 200, 300, 500};

/// Indexes into ranked `entries`, one a border that some entry reaches, in border order.
std::vector<std::size_t> BorderIndexes(const std::vector<RankedEntry>& entries);

struct Neighbour;

/// The rankings show the first 500 of the town's other players; the rest are there to follow, be followed and block,
/// as many as a veteran of years has in each list.
inline constexpr int MostRivals = 20'000;

/// The code of the rival at that index, from 0, and the index of a rival's code.
std::string RivalCode(int index);
std::optional<int> RivalIndex(std::string_view searchCode);

/// A fixture rival of the rankings as a player of the town, so that its profile, likes and follows work; none for any
/// other code.
const Neighbour* RivalNeighbour(std::string_view searchCode);

/// The sample picture of a fixture rival, as a path of the user-data site, or none for any other code.
std::optional<std::string> RivalThumbnailPath(std::string_view searchCode);

/// The player's own `friend/status`, with the player's places in the game-wide rankings.
JsonObject OwnFriendStatus(Call& call);

}

#pragma once

#include "sandbox/Call.h"

namespace Sandbox
{

/// One of the other players of the town, who are fixtures: they don't play, but lend their leader card.
struct Neighbour
{
    const char* searchCode;
    const char* nickname;
    const char* charaCd; ///< The partner.
    const char* leaderCardCd;
    int cardLevel;
    Time lastLoginAgo;
    int followers; ///< Of at most `MaxFollowers`.
};

inline constexpr int MaxFollowers = 50;

const std::vector<Neighbour>& Neighbours();
const Neighbour* FindNeighbour(std::string_view searchCode);

/// Some neighbours follow the player from the start, until the player removes or blocks them.
bool IsFollower(const Call& call, std::string_view searchCode);

/// The `OtherUserStatus` of a neighbour.
JsonObject Describe(const Call& call, const Neighbour& neighbour);

}

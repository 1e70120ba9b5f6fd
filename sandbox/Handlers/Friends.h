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

/// The neighbours who follow the player, then the town's other players who do.
std::vector<const Neighbour*> Followers(const Call& call);

/// Both follow each other.
bool IsMutual(const Call& call, std::string_view searchCode);

/// The `OtherUserStatus` of a neighbour.
JsonObject Describe(const Call& call, const Neighbour& neighbour);

inline constexpr int MaxDailyLikes = 10;
/// Whether the player has liked them on this calendar day.
bool IsLikedToday(const Call& call, std::string_view searchCode);
/// The likes that the player has given on this calendar day.
int LikesSentToday(const Call& call);
/// All the likes a neighbour has had, the player's among them.
int ReceivedLikesOf(const Call& call, const Neighbour& neighbour);

}

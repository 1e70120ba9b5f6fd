#pragma once

#include "sandbox/Call.h"

namespace Sandbox
{

/// Every item of the catalogue's initial equipment: the player's, each partner's and the room's; worn, but for
/// the partners' own, of which the stand-in's are worn.
void GrantInitialOutfits(Call& call);

/// The key under which a player who saved an avatar is found by the friend search code.
std::string AvatarThumbnailKey(const std::string& searchCode);
/// The small picture of the last saved outfit, as a PNG file.
std::optional<std::string> SavedAvatarThumbnail(const Player& player);

}

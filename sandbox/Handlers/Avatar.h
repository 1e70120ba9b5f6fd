#pragma once

#include "sandbox/Call.h"

namespace Sandbox
{

/// Every item of the catalogue's initial equipment, worn: the player's, each partner's and the room's.
void GrantInitialOutfits(Call& call);

/// The key under which a player who saved an avatar is found by the friend search code.
std::string AvatarThumbnailKey(const std::string& searchCode);
/// The small picture of the last saved outfit, as a PNG file.
std::optional<std::string> SavedAvatarThumbnail(const Player& player);

}

#pragma once

#include "sandbox/Call.h"

namespace Sandbox
{

/// Every item of the catalogue's initial equipment: the player's, each partner's and the room's; worn, but for
/// the partners' own, of which the stand-in's are worn.
void GrantInitialOutfits(Call& call);
/// Brings a stored player's avatars up to a catalogue that has changed since: the player gets each item of initial
/// equipment not yet owned, and loses those that the catalogue no longer has. A worn item that the catalogue no longer
/// has, in the room or in a saved outfit, gives way to the partner's initial item for the slot that it leaves bare. All
/// else stays.
void FitAvatarsToCatalogue(Call& call);

/// The key under which a player who saved an avatar is found by the friend search code.
std::string AvatarThumbnailKey(const std::string& searchCode);
/// The small picture of the last saved outfit, as a PNG file.
std::optional<std::string> SavedAvatarThumbnail(const Player& player);

}

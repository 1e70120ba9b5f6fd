#pragma once

#include "Engine/Core/Namespaces.h"

#include <stdexcept>
#include <string>

/// The device identity by which the server knows the player: an upper-case GUID, stored encrypted.
namespace Vestra::User::UserIdentifier
{

struct UnreadableIdentity : std::runtime_error
{
    UnreadableIdentity() : std::runtime_error("the stored device identity does not decrypt; it is left as it is") {}
};

/// Makes and stores an identity at first use. Throws when the stored one does not decrypt, and leaves it as it is:
/// a new one would lose the player's account.
std::string GetUUID();

/// Replaces the identity with an account's. An empty one is refused.
std::string GetUUID(const std::string& uuid);

std::string GenerateUUID();
void SaveUUID(const std::string& uuid);

/// Leaves the identity in place: only clearing the app's data ends it.
inline void RemoveUUID() {}

/// Logs that an identity was made, without showing it: it is all that a stranger needs to play as the player.
void PrintUUID(const std::string& uuid);

}

namespace Vestra::User::UserTakeoverRecovery
{

/// Gives a device that took over an account that account's name.
void RecoveryAtPreMypage(const std::string& nickname);

}

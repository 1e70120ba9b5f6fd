/*
 * Fills the player's name into a text in two passes, the upper-case placeholder first; the shorter
 * overload looks up the stored name on each call.
 */
#include "Vestra/User/StringExtension.h"

#include "Engine/Data/Strings.h"
#include "Vestra/User/UserConfig.h"

namespace Vestra::User::StringExtension
{

std::string ReplacePlayerName(std::string_view text, std::string_view name)
{
    return Strings::Replace(Strings::Replace(text, "%NAME%", name), "%name%", name);
}

std::string ReplacePlayerName(std::string_view text)
{
    return ReplacePlayerName(text, UserConfig::GetPlayerName());
}

}

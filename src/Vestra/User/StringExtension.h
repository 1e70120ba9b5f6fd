#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>
#include <string_view>

namespace Vestra::User::StringExtension
{

/// Replaces %NAME% and %name%.
std::string ReplacePlayerName(std::string_view text, std::string_view name);
/// With the stored player name.
std::string ReplacePlayerName(std::string_view text);

}

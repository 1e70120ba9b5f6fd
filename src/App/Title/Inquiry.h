#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>

namespace App::Title
{

/// The inquiry page, with what the support desk needs to find the player.
std::string MakeInquiryUrl(const std::string& contactUrl, const std::string& friendSearchCode,
                           const std::string& playerName, int purchaseCash);

}

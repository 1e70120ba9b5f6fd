/*
 * Builds the character-change event name, zero-padding the code: 7 gives cc0007.
 */
#include "App/Common/Const/AnalyticsEventConfig.h"

#include <fmt/format.h>

namespace App::Common::Const::AnalyticsEventConfig
{

std::string GetChangeCharacterEventName(std::string_view charaCode)
{
    // The width is a minimum, so a longer code passes uncut.
    return fmt::format("{}{:0>{}}", ChangeCharacter, charaCode, DigitCharaCode);
}

}

#pragma once

#include "App/LoginBonus/LoginBonusController.h"
#include "Vestra/ResourceData/PictureTarget.h"

#include <optional>

namespace App::LoginBonus
{

/// The name and the picture of a present that a bonus popup announces.
struct RewardOfPresent
{
    /// None for a present, item, card or avatar item that the masters lack.
    static std::optional<RewardOfPresent> Find(const std::string& presentItemCd, const LoginBonusMasters& masters,
                                               LanguageManager& language);

    std::string name;
    std::string type;
    /// The item's image file, or the card's or the avatar item's code.
    std::string pictureCode;
};

/// From a package that the screen has loaded; nothing arrives when it has not.
Routine LoadRewardThumbnail(RewardOfPresent reward, Vestra::ResourceData::PictureTarget target);

}

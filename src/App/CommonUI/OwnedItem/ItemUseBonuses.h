#pragma once

#include "App/Common/Events/EventBonus.h"

#include <memory>
#include <string>
#include <vector>

namespace App::CommonUI::OwnedItem
{

/// The master tables that a screen's data holder read with its own load, for the bonus pages: the broker keeps only
/// those of its last master batch, which an event manager's load may have brought since.
template <class Holder>
Common::Events::BonusMastersPtr BonusMastersOf(const Holder& data)
{
    return std::make_shared<const Common::Events::BonusMasters>(
        Common::Events::BonusMasters{.charaMst = data.CharaMst,
                                     .itemMst = data.ItemMst,
                                     .cardMst = data.CardMst,
                                     .avatarMst = data.AvatarMst,
                                     .storySpecialMst = data.StorySpecialMst,
                                     .letterMst = data.LetterMst,
                                     .stillMst = data.StillMst,
                                     .titleMst = data.TitleMst,
                                     .presentMst = data.PresentMst});
}

/// Has the scenario event manager prepare the popup pages of the bonuses that using an event's parameter item earned:
/// the scenario event's bonuses for its item, the rookie event's for its item, none for any other item.
Routine SetupItemUseBonusPopup(std::vector<std::string> bonusCds, std::string itemCategoryCd,
                               Common::Events::BonusMastersPtr masters);

}

/*
 * Fills one reward row from values its caller has worked out. Only CanReceive gets the second
 * style; the other two types share the first, and the mask alone tells them apart. The mark for an
 * unreleased story is independent of the type.
 */
#include "App/Commu/CommuRoomRewardCellItem.h"

#include "App/Common/UI/UI.h"

#include <array>

namespace App::Commu
{

namespace
{

/// By `Category`.
constexpr std::array CategoryStringKey{"COMMU_ROOM_BONUS_CATEGORY_CARD",      "COMMU_ROOM_BONUS_CATEGORY_AVATAR",
                                       "COMMU_ROOM_BONUS_CATEGORY_ITEM",      "COMMU_ROOM_BONUS_CATEGORY_LETTER",
                                       "COMMU_ROOM_BONUS_CATEGORY_POV_STORY", "COMMU_ROOM_BONUS_CATEGORY_COMMU_STORY"};

}

void CommuRoomRewardCellItem::Setup(TexturePtr texture2D, int level, Category category, const std::string& rewardTitle,
                                    Type type, Action clickAction, bool isNotRelease)
{
    thumbnailImage->SetTexture(std::move(texture2D));
    levelText->SetText(std::to_string(level));
    button->onClick.Add(this, std::move(clickAction));

    const bool canReceive = type == Type::CanReceive;
    switchToggle->SetIndex(canReceive ? 1 : 0);
    const Texts& texts = canReceive ? canReceiveTexts : receivedTexts;
    // The enum's value is the index, so Letter, which is 3, reads the fourth key. A category
    // without a key would make at() throw.
    texts.category->SetText(language->LocalizeText(CategoryStringKey.at(static_cast<std::size_t>(category))));
    texts.title->SetText(rewardTitle);
    maskObject->SetActive(type == Type::CannotReceive);
    notReleaseObject->SetActive(isNotRelease);
}

}

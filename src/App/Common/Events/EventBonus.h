#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/EventReward.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Letter.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/Still.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Api/Response/Title.h"
#include "App/Common/Events/EventBonusPopupData.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Routine.h"
#include "Vestra/ResourceData/PictureTarget.h"

// The rewards of a bonus, which are the same in every kind of event.
namespace App::Common::Events
{

using Vestra::ResourceData::PictureTarget;

// The pictures, in the item package, of the rewards that have none of their own.
inline constexpr char StoryThumbnail[] = "/thumbnail/story_001";
inline constexpr char LetterThumbnail[] = "/thumbnail/letter_001";
inline constexpr char TitleThumbnail[] = "/thumbnail/title_001";

/// The masters that rewards are looked up in. The item detail dialog needs only items, cards and avatars.
struct BonusMasters
{
    /// Whichever of them the last master batch brought.
    static std::shared_ptr<BonusMasters> Read(const ApiRequestManager& api);

    Api::CharaMst charaMst;
    Api::ItemMst itemMst;
    Api::CardMst cardMst;
    Api::AvatarMst avatarMst;
    Api::StorySpecialMst storySpecialMst;
    Api::LetterMst letterMst;
    Api::StillMst stillMst;
    Api::TitleMst titleMst;
    Api::PresentMst presentMst;
};

using BonusMastersPtr = std::shared_ptr<const BonusMasters>;
using PageCallback = std::function<void(EventBonusPopupData)>;

/// The string keys of the line under a reward's name.
struct RewardDescriptions
{
    const char* present;
    const char* specialStory;
    const char* letter;
    const char* still;
    const char* title;
    /// Whether a collect item, which never goes to the present box, is shown without the line.
    bool omitsForCollectItems = false;
};

/// What all pages of one bonus say.
struct BonusHeading
{
    std::string title;
    std::optional<std::string> collectBonusMessage;
};

/// The calling screen has loaded the packages. Without its package, or for an unknown kind, nothing is delivered.
Routine LoadRewardImage(PictureTarget target, Api::EventReward reward, std::string itemImageFilename);

/// Hands over a page for each reward: presents, special stories, letters, stills, then titles.
Routine GenerateRewardPages(PageCallback callback, Api::EventRewardLists rewards, BonusHeading heading,
                            RewardDescriptions descriptions, BonusMastersPtr masters);

/// Drops the cached lists that these rewards add to.
void RemoveRewardCaches(ApiRequestManager& api, const Api::EventRewardLists& rewards);

}

namespace App
{
using Common::Events::BonusMasters;
}

#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Commu.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Letter.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Api/Response/Voice.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/Commu/CommuRoomRewardCellItem.h"

#include <optional>

namespace App::Commu
{

/// What a room keeps of the masters, since the broker holds them only until the next master batch.
struct CommuRoomMasters
{
    static CommuRoomMasters Read(const ApiRequestManager& api);

    Api::CommuMst commu;
    Api::CardMst card;
    Api::AvatarMst avatar;
    Api::ItemMst item;
    Api::LetterMst letter;
    Api::StorySpecialMst storySpecial;
    Api::VoiceMst voice;
    Api::PresentMst present;
    Api::CharaMst chara;
};

/// What a level's bonus turns out to be.
struct CommuReward
{
    using Category = CommuRoomRewardCellItem::Category;

    Category category = Category::Item;
    /// Of its record in the category's master.
    std::string code;
    /// For the popup that hands it over; the row shows the bonus's own title.
    std::string name;
    std::string descriptionKey;
    Package thumbnailPackage = Package::TextureItem;
    std::string thumbnailPath;
    bool isNotRelease = false;
};

/// Nothing for a bonus without content, or whose content the masters lack.
std::optional<CommuReward> FindReward(const Api::CommuMst::Bonus& bonus, const CommuRoomMasters& masters,
                                      const std::string& charaCd, std::int64_t now);
/// A bonus above the usual cap stays secret until its limit break has started.
bool IsListed(const Api::CommuMst::Bonus& bonus, const Api::CommuMst::Chara& chara, std::int64_t now);
CommuRoomRewardCellItem::Type TypeOf(const Api::CommuMst::Bonus& bonus, const Api::CommuCharaStatus& status);
/// The place of the first waiting reward among all the character's bonuses: 0 when none waits, -1 for an unknown one.
int FirstWaitingIndex(const Api::CommuMst::Chara& chara, const Api::CommuCharaStatus& status);

}

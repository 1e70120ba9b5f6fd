/*
 * Turns a present's code into something a popup can show, in two stages. Find goes from the
 * present to the master of its kind and keeps the name, type and picture code; LoadRewardThumbnail
 * later uses that type to choose the texture package and that code to choose the picture.
 */
#include "App/LoginBonus/RewardOfPresent.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/LoginBonus/LoginBonusItem.h"

namespace App::LoginBonus
{

using namespace Common::ResourceDataRequest;
using PresentType = Api::PresentMst::Present::TypeCode;

std::optional<RewardOfPresent> RewardOfPresent::Find(const std::string& presentItemCd, const LoginBonusMasters& masters,
                                                     LanguageManager& language)
{
    const Api::PresentMst::Present* present = masters.presentMst.GetByPresentItemCd(presentItemCd);
    if (!present)
        return std::nullopt;
    RewardOfPresent reward{.type = present->type};
    if (present->type == PresentType::Item)
    {
        const auto* item = masters.itemMst.GetByItemCd(present->item_cd);
        if (!item)
            return std::nullopt;
        reward.name = item->item_name;
        // Items are pictured by file name, whereas cards and avatar items are pictured by their
        // own code.
        reward.pictureCode = item->image_filename;
    }
    else if (present->type == PresentType::Card)
    {
        const auto* card = masters.cardMst.GetByCardCd(present->card_cd);
        if (!card)
            return std::nullopt;
        reward.name = card->name;
        reward.pictureCode = card->card_cd;
    }
    else if (present->type == PresentType::Avatar)
    {
        const auto* avatar = masters.avatarMst.GetByAvatarItemCd(present->avatar_item_cd);
        if (!avatar)
            return std::nullopt;
        reward.name = avatar->item_name;
        reward.pictureCode = present->avatar_item_cd;
    }
    else
        return std::nullopt;
    // Five pieces add PLUS_STRING and 5 to the name; a single piece leaves it bare.
    reward.name += CountSuffix(language, present->item_count);
    return reward;
}

Routine LoadRewardThumbnail(RewardOfPresent reward, Vestra::ResourceData::PictureTarget target)
{
    // The references below point into the routine's own copy of the reward, so they hold while the
    // load is awaited.
    const auto& packages = Resolve<PackageDataManager>();
    const std::string& pictureCode = reward.pictureCode;
    const std::string& type = reward.type;
    // Whatever is neither item nor card is treated as an avatar item, which matches the three
    // types Find lets through. A type added there needs a branch here too.
    if (type == PresentType::Item)
    {
        if (const auto package = packages.FindPackage<PackageTextureItem>())
            co_await package->LoadThumbnail(std::move(target), pictureCode);
    }
    else if (type == PresentType::Card)
    {
        if (const auto package = packages.FindPackage<PackageTextureCard>())
            co_await package->LoadThumbnail(std::move(target), pictureCode);
    }
    else if (const auto package = packages.FindPackage<PackageTextureAvatar>())
        co_await package->LoadThumbnail(std::move(target), pictureCode);
}

}

/*
 * Turns one line of the exchange shop into what a cell can show: a kind, a name and a thumbnail.
 * RewardKindOf decides the kind from the line's codes, RewardOf looks up the matching master
 * record for the name, and PictureOf turns that result into a package and picture name for
 * LoadRewardThumbnail to fetch. The lookups share one RewardMasters, which has to outlive the
 * Reward values made from it because they point at its present records. A missing record leaves
 * fields empty instead of stopping the chain.
 */
#include "App/Exchange/ExchangeConfig.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Const/ParameterConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"

namespace App::Exchange
{

namespace
{

namespace Textures = Common::ResourceDataRequest;

constexpr char LetterThumbnail[] = "/thumbnail/letter_001";
constexpr char StoryThumbnail[] = "/thumbnail/story_001";

// Compares the master's type word with the three kinds a present can give here. A present of
// another type becomes None, so its line ends up with neither name nor picture.
RewardKind PresentKind(const Api::PresentMst::Present& present)
{
    if (present.type == ExchangeConfig::Item)
        return RewardKind::Item;
    if (present.type == ExchangeConfig::Card)
        return RewardKind::Card;
    if (present.type == ExchangeConfig::Avatar)
        return RewardKind::Avatar;
    return RewardKind::None;
}

// Picks the package by kind and lets its loader call `deliver`. It ends without calling `deliver`
// when the package is not found or the kind is None, and the caller has to notice that. The
// picture is taken by value because the routine can be suspended while the name is still needed.
Routine LoadFromPackage(RewardPicture picture, std::function<void(TexturePtr)> deliver)
{
    auto& packages = Resolve<PackageDataManager>();
    // Letters and stories have no package of their own here: their fixed thumbnail names are
    // looked up in the item package.
    const bool isItemPackage =
        picture.kind == RewardKind::Item || picture.kind == RewardKind::Letter || picture.kind == RewardKind::Story;
    if (isItemPackage)
    {
        if (const auto items = packages.FindPackage<Textures::PackageTextureItem>())
            co_await items->LoadThumbnail(deliver, picture.name);
    }
    else if (picture.kind == RewardKind::Card)
    {
        if (const auto cards = packages.FindPackage<Textures::PackageTextureCard>())
            co_await cards->LoadThumbnail(deliver, picture.name);
    }
    else if (picture.kind == RewardKind::Avatar)
    {
        if (const auto avatars = packages.FindPackage<Textures::PackageTextureAvatar>())
            co_await avatars->LoadThumbnail(deliver, picture.name);
    }
    else if (picture.kind == RewardKind::Still)
    {
        if (const auto stills = packages.FindPackage<Textures::PackageTextureStill>())
            co_await stills->LoadThumbnail(deliver, picture.name);
    }
}

// Name and rarity mark are joined by a localized format, so their order and punctuation belong to
// the language data and not to this code.
std::string WithRarity(const std::string& name, int rarity)
{
    return LanguageManager::Instance().Format("EXCHANGE_SHOP_ITEM_NAME_WITH_RARITY", name,
                                              Common::Const::ParameterConst::GetRarityMarkNum(rarity));
}

}

// The values are localization keys, not texts to show; they have to pass through the
// LanguageManager first.
const std::map<ExchangeConfig::LimitType, const char*> ExchangeConfig::LimitTypeName{
    {LimitType::Monthly, "EXCHANGE_SHOP_EXCHANGE_LIMIT_MONTHLY"},
    {LimitType::Weekly, "EXCHANGE_SHOP_EXCHANGE_LIMIT_WEEKLY"},
    {LimitType::Dayly, "EXCHANGE_SHOP_EXCHANGE_LIMIT_DAYLY"},
};

// The returned view points at the constant arrays of ExchangeConfig, so it stays valid for as long
// as the program runs.
std::string_view RewardWord(RewardKind kind)
{
    switch (kind)
    {
    case RewardKind::Item: return ExchangeConfig::Item;
    case RewardKind::Card: return ExchangeConfig::Card;
    case RewardKind::Avatar: return ExchangeConfig::Avatar;
    case RewardKind::Letter: return ExchangeConfig::Letter;
    case RewardKind::Story: return ExchangeConfig::Story;
    case RewardKind::Still: return ExchangeConfig::Still;
    case RewardKind::None: break;
    }
    return {};
}

// Takes all seven tables in one go, so that the later lookups for each line work on the tables
// held here and do not go back to the request manager.
RewardMasters RewardMasters::Read(const ApiRequestManager& api)
{
    return {.present = api.Get<Api::PresentMst>(),
            .item = api.Get<Api::ItemMst>(),
            .card = api.Get<Api::CardMst>(),
            .avatar = api.Get<Api::AvatarMst>(),
            .letter = api.Get<Api::LetterMst>(),
            .storySpecial = api.Get<Api::StorySpecialMst>(),
            .still = api.Get<Api::StillMst>()};
}

// The codes are tried in a fixed order: present, letter, story, still. A line with both a present
// code and a letter code is therefore a present.
RewardKind RewardKindOf(const ExchangeLine& line, const Api::PresentMst& presents)
{
    if (!line.present_item_cd.empty())
    {
        const auto found =
            std::ranges::find(presents.present_mst_list, line.present_item_cd, &Api::PresentMst::Present::present_cd);
        // A present code without a record gives None at once; the line's other codes are not tried
        // after it.
        return found == presents.present_mst_list.end() ? RewardKind::None : PresentKind(*found);
    }
    if (!line.letter_cd.empty())
        return RewardKind::Letter;
    if (!line.special_story_cd.empty())
        return RewardKind::Story;
    if (!line.still_cd.empty())
        return RewardKind::Still;
    return RewardKind::None;
}

// Works out the kind first, then fills the name from that kind's master. When the record is
// missing, the name stays empty and isFound stays false, but the kind is still set, so callers can
// tell an unnamed reward from no reward.
Reward RewardOf(const ExchangeLine& line, const RewardMasters& masters, bool decorated)
{
    Reward reward{.kind = RewardKindOf(line, masters.present)};
    // Has to come before the switch, whose item, card and avatar cases read their codes through
    // this pointer. The other kinds take their code straight from the line.
    if (reward.kind == RewardKind::Item || reward.kind == RewardKind::Card || reward.kind == RewardKind::Avatar)
        reward.present = masters.present.GetByPresentItemCd(line.present_item_cd);
    const Api::PresentMst::Present* present = reward.present;
    switch (reward.kind)
    {
    case RewardKind::Item:
        if (const auto* item = masters.item.GetByItemCd(present->item_cd))
        {
            // Decorated, an item that comes five at a time shows its name together with the 5;
            // undecorated, it shows the bare name.
            reward.name = decorated ? LanguageManager::Instance().Format("NUM_VALUE_WITH_ITEM_NAME", item->item_name,
                                                                         present->item_count)
                                    : item->item_name;
            reward.description = item->description;
            reward.isFound = true;
        }
        break;
    case RewardKind::Card:
        if (const auto* card = masters.card.GetByCardCd(present->card_cd))
        {
            reward.name = decorated ? WithRarity(card->name, card->rarity) : card->name;
            reward.isFound = true;
        }
        break;
    case RewardKind::Avatar:
        if (const auto* avatar = masters.avatar.GetByAvatarItemCd(present->avatar_item_cd))
        {
            reward.name = decorated ? WithRarity(avatar->item_name, avatar->rarity) : avatar->item_name;
            reward.isFound = true;
        }
        break;
    // Letters, stories and stills have neither count nor rarity, so `decorated` makes no
    // difference from here on.
    case RewardKind::Letter:
        if (const auto* letter = masters.letter.GetByLetterCd(line.letter_cd))
        {
            reward.name = letter->title;
            reward.isFound = true;
        }
        break;
    case RewardKind::Story:
        if (const auto* story = masters.storySpecial.GetBySpecialStoryCd(line.special_story_cd))
        {
            reward.name = story->title;
            reward.isFound = true;
        }
        break;
    case RewardKind::Still:
        if (const auto* still = masters.still.GetByStillCd(line.still_cd))
        {
            reward.name = still->still_name;
            reward.isFound = true;
        }
        break;
    case RewardKind::None: break;
    }
    return reward;
}

// Expects the reward that RewardOf made from this same line, since the item, card and avatar cases
// read through its present pointer while a still takes its code from the line.
RewardPicture PictureOf(const Reward& reward, const ExchangeLine& line, const RewardMasters& masters)
{
    RewardPicture picture{.kind = reward.kind};
    switch (reward.kind)
    {
    case RewardKind::Item:
        // An item's picture is named by its own record, so it needs a second lookup; without the
        // record the name stays empty and LoadRewardThumbnail hands over a null texture. Cards,
        // avatars and stills use a code as the picture name.
        if (const auto* item = masters.item.GetByItemCd(reward.present->item_cd))
            picture.name = item->image_filename;
        break;
    case RewardKind::Card: picture.name = reward.present->card_cd; break;
    case RewardKind::Avatar: picture.name = reward.present->item_cd; break;
    case RewardKind::Letter: picture.name = LetterThumbnail; break;
    case RewardKind::Story: picture.name = StoryThumbnail; break;
    case RewardKind::Still: picture.name = line.still_cd; break;
    case RewardKind::None: break;
    }
    return picture;
}

Routine LoadRewardThumbnail(RewardPicture picture, std::function<void(TexturePtr)> target)
{
    // The loaders always deliver, a picture they cannot read as a clear one; without a package or a picture name the
    // line is still set up, without a picture.
    const auto isDelivered = std::make_shared<bool>(false);
    // The flag is shared and captured by value, so every copy of this callback reports to the same
    // flag the routine checks below, even a copy held after the routine has ended.
    const auto deliver = [isDelivered, target](TexturePtr texture) {
        *isDelivered = true;
        target(std::move(texture));
    };
    if (!picture.name.empty())
        co_await LoadFromPackage(std::move(picture), deliver);
    // Reached with the flag unset when the name was empty or no package was there. The target then
    // gets one null texture, so a caller that waits for its callback still gets it.
    if (!*isDelivered)
        target(nullptr);
}

}

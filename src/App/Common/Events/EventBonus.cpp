/*
 * Turns lists of rewards into popup pages, one for each reward, and hands them to a callback in
 * list order. For each reward it waits for the picture, takes the name from the bundled masters
 * and adds the text of the list that the reward came from. A picture or name that cannot be found
 * leaves its part of the page empty, and the page is still made. Apart from that, it drops the
 * cached API answers that belong to the rewards received.
 */
#include "App/Common/Events/EventBonus.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::Common::Events
{

using namespace ResourceDataRequest;
using ItemType = Api::EventReward::ItemType;

namespace
{

template <class Loader>
Routine LoadThumbnail(PictureTarget target, std::string code)
{
    // No package can be found while any other is being loaded.
    const auto& packages = Resolve<PackageDataManager>();
    // The status is read again each frame, with no time limit. Nothing suspends between the last
    // check and the lookup, so the lookup still finds the manager idle.
    while (packages.CurrentStatus() == PackageDataManager::Status::Busy)
        co_await NextFrame();
    // Without the package `target` is not called, so a caller has to start with a usable default.
    if (const auto package = packages.FindPackage<Loader>())
        co_await package->LoadThumbnail(std::move(target), code);
}

template <class Record, class Field>
std::string TextOf(const Record* record, Field field)
{
    // A code unknown to its master arrives here as null and becomes an empty text.
    return record ? record->*field : "";
}

std::string NameOf(const Api::EventReward& reward, const BonusMasters& masters)
{
    using namespace Api;
    // Each type has its own code field and its own master, so a new type needs a case here and in
    // `LoadRewardImage`. Until then its name is empty and no picture is loaded.
    switch (reward.Type())
    {
    case ItemType::Item: return TextOf(masters.itemMst.GetByItemCd(reward.item_cd), &ItemMst::Item::item_name);
    case ItemType::Card: return TextOf(masters.cardMst.GetByCardCd(reward.card_cd), &CardMst::Card::name);
    case ItemType::Avatar:
        return TextOf(masters.avatarMst.GetByAvatarItemCd(reward.avatar_item_cd), &AvatarMst::Avatar::item_name);
    case ItemType::Letter: return TextOf(masters.letterMst.GetByLetterCd(reward.letter_cd), &LetterMst::Letter::title);
    case ItemType::SpecialStory:
        return TextOf(masters.storySpecialMst.GetBySpecialStoryCd(reward.special_story_cd),
                      &StorySpecialMst::SpecialStory::title);
    case ItemType::Still: return TextOf(masters.stillMst.GetByStillCd(reward.still_cd), &StillMst::Still::still_name);
    case ItemType::Title: return TextOf(masters.titleMst.GetByTitleCd(reward.title_cd), &TitleMst::Title::title_name);
    default: return "";
    }
}

/// What only a present's page has: its count and its story mark.
void AddPresentDetails(EventBonusPopupData& page, const Api::EventReward& reward, const BonusMasters& masters)
{
    const auto* present = masters.presentMst.GetByPresentItemCd(reward.present_cd);
    // The count is wrapped around the name already on the page, so the name must be set first. A
    // count of 3 is formatted with the name, while a count of 0 or an unknown present keeps the
    // plain name.
    if (present && present->item_count > 0)
        page.itemName =
            LanguageManager::Instance().Format("NUM_VALUE_WITH_ITEM_NAME", page.itemName, present->item_count);
    if (reward.Type() != ItemType::Card)
        return;
    const auto* card = masters.cardMst.GetByCardCd(reward.card_cd);
    // The mark needs a card that the master knows and that lists at least one story.
    page.isStoryIcon = card && !card->card_story_list.empty();
}

bool IsCollectItem(const Api::EventReward& reward, const BonusMasters& masters)
{
    // The type is tested before the lookup, so the item code of any other reward type is ignored.
    const auto* item = reward.Type() == ItemType::Item ? masters.itemMst.GetByItemCd(reward.item_cd) : nullptr;
    return item && item->category_type == Api::ItemMst::CategoryType::Collect;
}

}

std::shared_ptr<BonusMasters> BonusMasters::Read(const ApiRequestManager& api)
{
    // The shared pointer lets a popup coroutine keep the bundle while it is suspended. Designated
    // initializers must follow the order in which the members are declared.
    return std::make_shared<BonusMasters>(BonusMasters{.charaMst = api.Get<Api::CharaMst>(),
                                                       .itemMst = api.Get<Api::ItemMst>(),
                                                       .cardMst = api.Get<Api::CardMst>(),
                                                       .avatarMst = api.Get<Api::AvatarMst>(),
                                                       .storySpecialMst = api.Get<Api::StorySpecialMst>(),
                                                       .letterMst = api.Get<Api::LetterMst>(),
                                                       .stillMst = api.Get<Api::StillMst>(),
                                                       .titleMst = api.Get<Api::TitleMst>(),
                                                       .presentMst = api.Get<Api::PresentMst>()});
}

// The parameters are values because the coroutine suspends while it loads. The file name is used
// for items only; the caller supplies it, since no item master is passed in.
Routine LoadRewardImage(PictureTarget target, Api::EventReward reward, std::string itemImageFilename)
{
    switch (reward.Type())
    {
    case ItemType::Item: co_await LoadThumbnail<PackageTextureItem>(target, itemImageFilename); break;
    case ItemType::Card: co_await LoadThumbnail<PackageTextureCard>(target, reward.card_cd); break;
    case ItemType::Avatar: co_await LoadThumbnail<PackageTextureAvatar>(target, reward.avatar_item_cd); break;
    // Letters, special stories and titles each use one fixed picture from the item package,
    // whatever their code. Cards, avatars and stills are looked up by their own code.
    case ItemType::Letter: co_await LoadThumbnail<PackageTextureItem>(target, LetterThumbnail); break;
    case ItemType::SpecialStory: co_await LoadThumbnail<PackageTextureItem>(target, StoryThumbnail); break;
    case ItemType::Still: co_await LoadThumbnail<PackageTextureStill>(target, reward.still_cd); break;
    case ItemType::Title: co_await LoadThumbnail<PackageTextureItem>(target, TitleThumbnail); break;
    default: break;
    }
}

Routine GenerateRewardPages(PageCallback callback, Api::EventRewardLists rewards, BonusHeading heading,
                            RewardDescriptions descriptions, BonusMastersPtr masters)
{
    // The pointers refer to the coroutine's own copy of `rewards`, so they stay valid while it is
    // suspended. The order here is the order of the pages: two presents and one title give three
    // pages, with the title last.
    const std::pair<const std::vector<Api::EventReward>*, const char*> lists[] = {
        {&rewards.present_list, descriptions.present},
        {&rewards.special_story_list, descriptions.specialStory},
        {&rewards.letter_list, descriptions.letter},
        {&rewards.still_list, descriptions.still},
        {&rewards.title_list, descriptions.title}};

    for (const auto& [list, descriptionKey] : lists)
    {
        for (const Api::EventReward& reward : *list)
        {
            // Each reward gets a new holder, so a picture that fails to load stays empty and does
            // not repeat the previous one. The callback shares ownership of the holder, so it can
            // be written for as long as the loader keeps the callback.
            const auto picture = std::make_shared<TexturePtr>();
            co_await LoadRewardImage([picture](TexturePtr loaded) { *picture = std::move(loaded); }, reward,
                                     masters->itemMst.GetImageFilename(reward.item_cd));

            EventBonusPopupData page{.getBonusTitle = heading.title,
                                     .thumbnailTexture = *picture,
                                     .itemName = NameOf(reward, *masters),
                                     .collectBonusMessage = heading.collectBonusMessage};
            // The text is left out only if the caller asked for that and the reward is a collect
            // item. Otherwise it is the text of the list, the same for all its rewards.
            if (!descriptions.omitsForCollectItems || !IsCollectItem(reward, *masters))
                page.descriptionText = LanguageManager::Instance().LocalizeText(descriptionKey);
            // Comparing addresses tells which list is being read, because the reward itself does
            // not say so.
            if (list == &rewards.present_list)
                AddPresentDetails(page, reward, *masters);
            // Each page is delivered before the next picture is loaded, so the callback sees the
            // pages one at a time.
            Invoke(callback, std::move(page));
        }
    }
}

void RemoveRewardCaches(ApiRequestManager& api, const Api::EventRewardLists& rewards)
{
    using Api::UserApi;
    // Presents drop only their own cached list and leave the badge and character caches below
    // alone.
    if (!rewards.present_list.empty())
        api.RemoveCache(UserApi::PresentList);

    for (const auto& [list, action] : {std::pair(&rewards.special_story_list, UserApi::StoryListSpecial),
                                       {&rewards.letter_list, UserApi::LetterList},
                                       {&rewards.still_list, UserApi::StillList},
                                       {&rewards.title_list, UserApi::TitleHolder}})
    {
        // An empty list changes nothing for the player, so its caches stay. If only letters were
        // received, the letter list, the collection badge and the selected character list are
        // dropped, and the story, still and title caches remain.
        if (list->empty())
            continue;
        api.RemoveCache(action);
        api.RemoveCache(UserApi::UserCollectionBadge);
        api.RemoveCache(UserApi::CharaListSelected);
    }
}

}

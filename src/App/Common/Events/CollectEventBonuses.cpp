// The bonuses of CollectEventManager.

#include "App/Common/Api/Response/Lookup.h"
#include "App/Common/Events/CollectEventManager.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::Common::Events
{

using BonusList = CollectEventManager::EventRecord::BonusList;
using PlayEventType = CollectEventManager::EventRecord::PlayEventType;

namespace
{

constexpr RewardDescriptions Descriptions{.present = "COLLECT_EVENT_GET_BONUS_DESCRIPTION",
                                          .specialStory = "COLLECT_EVENT_GET_BONUS_STORY_DESCRIPTION",
                                          .letter = "COLLECT_EVENT_GET_BONUS_LETTER_DESCRIPTION",
                                          .still = "COLLECT_EVENT_GET_BONUS_STILL_DESCRIPTION",
                                          .title = "COLLECT_EVENT_GET_BONUS_TITLE_DESCRIPTION",
                                          .omitsForCollectItems = true};

/// The string keys with which a kind of event speaks of its count.
struct Wording
{
    const char* title;
    const char* overflowTitle;
    const char* countLabel;
};

// Gives nothing for an event type without wording. The callers then leave the heading or count out
// and do not fail.
std::optional<Wording> WordingOf(PlayEventType type)
{
    switch (type)
    {
    case PlayEventType::Normal:
    case PlayEventType::Contribute:
        return Wording{"COLLECT_EVENT_GET_BONUS_COLLECT_TITLE", "COLLECT_EVENT_GET_BONUS_COLLECT_OVERFLOW_TITLE",
                       "COLLECT_EVENT_GET_BONUS_COLLECT_LABEL"};
    // Touch events have their own titles but share the count label of normal events.
    case PlayEventType::Touch:
        return Wording{"COLLECT_EVENT_GET_BONUS_COLLECT_TOUCH_TITLE",
                       "COLLECT_EVENT_GET_BONUS_COLLECT_OVERFLOW_TOUCH_TITLE", "COLLECT_EVENT_GET_BONUS_COLLECT_LABEL"};
    case PlayEventType::Vote:
        return Wording{"COLLECT_EVENT_GET_BONUS_COLLECT_VOTE_TITLE",
                       "COLLECT_EVENT_GET_BONUS_COLLECT_OVERFLOW_VOTE_TITLE",
                       "COLLECT_EVENT_GET_BONUS_COLLECT_VOTE_LABEL"};
    default: return std::nullopt;
    }
}

}

// Tests the same four lists that SetupBonusPopup walks. True does not promise a page, since codes
// missing from the master are dropped there.
bool CollectEventManager::IsGetBonusPopup(const Api::CollectItemUse& collectItemUse)
{
    const auto& won = collectItemUse.collect_modal;
    return !won.bonus_list.empty() || !won.touch_bonus.empty() || !won.vote_bonus.empty() ||
           !won.collection_bonus_list.empty();
}

// Rebuilds the popup pages from what an item use has won. The old pages go first, so without an
// event the list ends up empty and not stale. The arguments are taken by value because the routine
// waits while pages are made.
Routine CollectEventManager::SetupBonusPopup(Api::CollectItemUse collectItemUse, BonusMastersPtr masters)
{
    collectEventBonusPopupDataList.clear();
    if (!collectEvent)
        co_return;

    // A code that the master lacks gets no page: the server has paid its rewards all the same.
    std::vector<std::pair<BonusHeading, Api::EventRewardLists>> bonuses;
    const auto& won = collectItemUse.collect_modal;
    // This reference into the event is used only before the first wait. The collected pairs hold
    // their own copies, so a later reload of the event does not affect them.
    const BonusList& offered = collectEvent->bonus_list;
    // These three lists share an entry type and are matched by bonus_cd. Collection bonuses have
    // another code field and so need their own loop.
    for (const auto* list : {&won.bonus_list, &won.touch_bonus, &won.vote_bonus})
    {
        for (const auto& entry : *list)
        {
            if (const auto* bonus = Api::FindBy(offered.bonus, &BonusList::Bonus::bonus_cd, entry.bonus_cd))
                bonuses.emplace_back(HeadingOf(*bonus, masters->charaMst), *bonus);
        }
    }
    for (const auto& entry : won.collection_bonus_list)
    {
        const auto code = &BonusList::CollectionBonus::collect_bonus_cd;
        if (const auto* bonus = Api::FindBy(offered.collection_bonus, code, entry.collect_bonus_cd))
            bonuses.emplace_back(HeadingOf(*bonus), *bonus);
    }

    // A separate pass ahead of page generation, so that clearing for a later bonus cannot undo
    // what an earlier page has just loaded.
    for (const auto& [heading, rewards] : bonuses)
        RemoveRewardCaches(*apiRequestManager, rewards);
    // Awaited one by one, which keeps the pages in the order collected: ordinary, touch, vote,
    // then collection bonuses.
    for (const auto& [heading, rewards] : bonuses)
        co_await GeneratePopupItem(heading, rewards, masters);
}

// Reads collectEvent without a test and relies on SetupBonusPopup having returned early when there
// is none. An unlisted group gets an empty heading, but its rewards are still shown.
BonusHeading CollectEventManager::HeadingOf(const BonusList::Bonus& bonus, const Api::CharaMst& charaMst) const
{
    using enum BonusList::BonusGroupType;
    const std::string title = languageManager->Format("COLLECT_EVENT_GET_BONUS_TITLE", bonus.title);
    const PlayEventType type = collectEvent->EventType();
    // Contribute counts as a voting event here, although WordingOf gives it the normal label. A
    // VoteChara bonus in such an event therefore shows its count with the normal wording.
    const bool hasVotes = type == PlayEventType::Vote || type == PlayEventType::Contribute;

    switch (bonus.BonusGroup())
    {
    case EarlySilver:
    case EarlyGold:
    case EarlyChara: return {title, CountMessage(bonus.collect_item_count)};
    case VoteChara: return {title, hasVotes ? CountMessage(bonus.collect_item_count) : std::nullopt};
    case TouchAllCharaClear: return {title};
    case TouchCharaClear:
        // This title is built from the character's name and not from bonus.title; the name is
        // empty when it cannot be resolved.
        return {languageManager->Format("COLLECT_EVENT_GET_BONUS_TITLE_WITH_CLEAR",
                                        TouchRouteCharaName(bonus.touch_route_cd, charaMst))};
    default: return {};
    }
}

BonusHeading CollectEventManager::HeadingOf(const BonusList::CollectionBonus& bonus) const
{
    const std::optional<Wording> wording = WordingOf(collectEvent->EventType());
    if (!wording)
        return {};
    // An overflow bonus shows the event-wide overflow count inside its title and carries no
    // separate count line.
    if (bonus.OverFlowFlg())
        return {languageManager->Format(wording->overflowTitle, collectEvent->collect_item_overflow_count)};
    return {languageManager->LocalizeText(wording->title), CountMessage(bonus.collect_item_count)};
}

std::optional<std::string> CollectEventManager::CountMessage(int collectItemCount) const
{
    if (const std::optional<Wording> wording = WordingOf(collectEvent->EventType()))
        return languageManager->Format(wording->countLabel, collectItemCount);
    return std::nullopt;
}

// Follows the route code to the player's route, then its character code to the character master.
// Any missing link gives an empty name.
std::string CollectEventManager::TouchRouteCharaName(const std::string& touchRouteCd,
                                                     const Api::CharaMst& charaMst) const
{
    if (!collectUserStatus)
        return "";
    const auto* route = Api::FindBy(collectUserStatus->touch_route_list,
                                    &Api::CollectUserStatus::TouchRoute::touch_route_cd, touchRouteCd);
    const auto* chara = route ? charaMst.GetByCharaCd(route->chara_cd) : nullptr;
    return chara ? chara->chara_fullname : "";
}

// Passes each finished page to the shared reward generator's callback, which appends it to the
// popup list. The callback captures this, so the manager must live until the routine ends.
Routine CollectEventManager::GeneratePopupItem(BonusHeading heading, Api::EventRewardLists rewards,
                                               BonusMastersPtr masters)
{
    const auto append = [this](EventBonusPopupData page) { collectEventBonusPopupDataList.push_back(std::move(page)); };
    co_await GenerateRewardPages(append, std::move(rewards), std::move(heading), Descriptions, std::move(masters));
}

Routine CollectEventManager::LoadItemImage(PictureTarget callback, Api::EventReward item) const
{
    // The name is looked up before the item is moved in the next statement. Without an item master
    // it stays empty, and the image request is still made.
    std::string filename = itemMst ? itemMst->GetImageFilename(item.item_cd) : "";
    return LoadRewardImage(std::move(callback), std::move(item), std::move(filename));
}

Routine CollectEventManager::OpenItemDetailModal(Ref<IItemDetailModal> itemDetailModalController,
                                                 Api::EventReward bonusItem, TexturePtr thumbnailTexture,
                                                 BonusMastersPtr masters, std::optional<Api::CardSkill> cardSkill)
{
    // Depends on the order of the enumerators: types declared before Letter count as presents.
    // Moving one across Letter changes which rewards open a detail window.
    const bool isPresent = bonusItem.Type() < Api::EventReward::ItemType::Letter;
    // No window opens for the other rewards, so InputOK is called here and the base routine is
    // never entered.
    if (!isPresent)
        co_return commonUIManager->InputOK();
    co_await EventManager::OpenItemDetailModal(std::move(itemDetailModalController), std::move(bonusItem),
                                               std::move(thumbnailTexture), std::move(masters), std::move(cardSkill));
}

}

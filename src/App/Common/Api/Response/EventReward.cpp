/*
 * Settles the kind of each reward and answers by it. OnAfterDeserialize() has to run first:
 * itemType starts as None, for which GetTargetCdForItemType() is empty and Priority() is the
 * largest int. AllItemList() copies the rewards, so kinds set later do not reach its result.
 */
#include "App/Common/Api/Response/EventReward.h"

#include "App/Common/Api/Response/EventRewardFields.h"
#include "App/Common/Api/Response/Lookup.h"

namespace App::Common::Api
{

std::string EventReward::GetTargetCdForItemType() const
{
    switch (itemType)
    {
    case ItemType::Item: return item_cd;
    case ItemType::Card: return card_cd;
    case ItemType::Avatar: return avatar_item_cd;
    default: return "";
    }
}

int EventReward::Priority() const
{
    using enum ItemType;
    int priority = 1;
    // The rank is the place in this list: Item gives 1, Title gives 7.
    for (const ItemType kind : {Item, Card, Avatar, Letter, SpecialStory, Still, Title})
    {
        if (kind == itemType)
            return priority;
        ++priority;
    }
    return std::numeric_limits<int>::max();
}

std::vector<EventReward> EventRewardLists::AllItemList() const
{
    std::vector<EventReward> all;
    for (const auto* list : {&present_list, &letter_list, &special_story_list, &still_list, &title_list})
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

void EventRewardLists::OnAfterDeserialize()
{
    using enum EventReward::ItemType;
    for (EventReward& present : present_list)
        present.itemType = ValueOf(present.type, {{"item", Item}, {"card", Card}, {"avatar", Avatar}}, None);
    // Here the list itself decides the kind; the type text is read only for presents.
    for (auto [list, kind] : {std::pair(&letter_list, Letter),
                              {&special_story_list, SpecialStory},
                              {&still_list, Still},
                              {&title_list, Title}})
        for (EventReward& reward : *list)
            reward.itemType = kind;
}

std::string EventBgm::SoundName() const
{
    return SoundPath(sheet, sound_cd);
}

}

/*
 * Turns the story master and the player's owned stories into what the tabs show. BuildLists picks
 * the stories per tab, StateOf sums up one cell, ChooseTab takes the resulting counts to pick the
 * opening tab, and IsShown applies the filter to a cell. The functions keep no state: the time
 * comes in as an argument, so one value of now should serve a whole pass.
 */
#include "App/Collection/SavedStoryRules.h"

#include <algorithm>
#include <array>

namespace App::Collection::SavedStoryRules
{

namespace
{

using Type = Common::Api::StorySpecialMst::StoryType;

constexpr std::array MainTypes{Type::PRL, Type::HIS, Type::PRM, Type::ENDING, Type::EPI, Type::EPICMP};
constexpr std::array UnlistedTypes{Type::NML, Type::MNGSPE, Type::MNGEVT, Type::MNGLIV};

// A string_view on the left makes this compare the text and not the pointers.
bool IsOneOf(std::string_view type, const auto& types)
{
    return std::ranges::any_of(types, [type](const char* each) { return type == each; });
}

std::vector<SpecialStory> BaseList(const Common::Api::StorySpecialMst& master, std::string_view charaCd,
                                   std::int64_t now)
{
    std::vector<SpecialStory> stories;
    // An empty code yields no stories, which is how a character without a pair gets an empty
    // Future list.
    if (charaCd.empty())
        return stories;
    for (const SpecialStory& story : master.story_special_list)
        if (story.chara_cd == charaCd && !IsOneOf(story.type, UnlistedTypes) && IsInPeriod(story, now))
            stories.push_back(story);
    return stories;
}

std::vector<SpecialStory> MainList(const Common::Api::StorySpecialMst& master, std::string_view charaCd,
                                   std::int64_t now)
{
    std::vector<SpecialStory> stories = BaseList(master, charaCd, now);
    std::erase_if(stories, [](const SpecialStory& story) { return !IsOneOf(story.type, MainTypes); });
    // Stable, so stories with the same order_no keep their master order: 2a, 1, 2b becomes 1, 2a,
    // 2b.
    std::ranges::stable_sort(stories, {}, &SpecialStory::order_no);
    return stories;
}

}

bool IsInPeriod(const Common::Api::StorySpecialMst::BaseSpecialStory& story, std::int64_t now)
{
    // Both ends are inclusive, and an end of 0 means no end. With 100 to 200, a now of 100 or 200
    // is in period and 201 is not.
    return story.started_at <= now && (story.ended_at == 0 || story.ended_at >= now);
}

Lists BuildLists(const Common::Api::StorySpecialMst& master, std::string_view charaCd, std::string_view futureCharaCd,
                 std::int64_t now)
{
    Lists lists{.main = MainList(master, charaCd, now), .future = MainList(master, futureCharaCd, now)};
    lists.other = BaseList(master, charaCd, now);
    // COMMU is no main type either, so such a story ends up in none of the three lists.
    std::erase_if(lists.other, [](const SpecialStory& story) {
        return IsOneOf(story.type, MainTypes) || story.type == Type::COMMU;
    });
    return lists;
}

CellState StateOf(const SpecialStory& story, const Common::Api::StoryListSpecial& owned, std::int64_t now)
{
    const auto find = [&](const std::string& code) {
        const auto found =
            std::ranges::find(owned.story_list, code, &Common::Api::StoryListSpecial::SpecialInfo::special_story_cd);
        return found == owned.story_list.end() ? nullptr : &*found;
    };
    CellState state{.hasSubStories = !story.special_story_list2.empty()};
    // Folds one owned story into the state. Two owned parts, one of them read, opened at 50 and
    // 80, give unreadCount 1 and openedAt 80.
    const auto count = [&](const auto* info) {
        state.isOwned = true;
        state.unreadCount += info->ReadFlg() ? 0 : 1;
        state.openedAt = std::max(state.openedAt, info->opened_at);
    };
    if (!state.hasSubStories)
    {
        if (const auto* info = find(story.special_story_cd))
            count(info);
        return state;
    }
    // A group is judged by its parts alone; its own code is not looked up. One owned part in
    // period is enough to make it owned.
    for (const SpecialStory& sub : story.special_story_list2)
        if (IsInPeriod(sub, now))
            if (const auto* info = find(sub.special_story_cd))
                count(info);
    return state;
}

TabType ChooseTab(int tabIndex, bool hasFutureTab, int mainUnread, int futureNew, int otherNew)
{
    using Navigation::CollectionSavedStory::SceneParam;
    // A requested tab wins whatever is unread. An unknown number, or Future when there is no such
    // tab, falls back to Main.
    if (tabIndex != SceneParam::UndefinedTab)
    {
        const auto tab = static_cast<TabType>(tabIndex);
        const bool isKnown = tab == TabType::Main || tab == TabType::Other || (tab == TabType::Future && hasFutureTab);
        return isKnown ? tab : TabType::Main;
    }
    if (mainUnread > 0)
        return TabType::Main;
    if (hasFutureTab && futureNew >= 1)
        return TabType::Future;
    if (otherNew >= 1)
        return TabType::Other;
    return TabType::Main;
}

bool IsShown(TabType tab, bool isAcquiredFilter, bool isInteractable)
{
    if (tab == TabType::Other)
        return isInteractable;
    return !isAcquiredFilter || isInteractable;
}

}

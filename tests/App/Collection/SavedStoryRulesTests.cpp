/*
 * Checks the rules behind the saved story screen as plain functions: which tab a story is listed
 * on, what a cell shows as owned and unread, which tab opens first, and whether the filter hides a
 * story. Masters and owned lists are parsed from JSON, and the time is passed in as 100, so no
 * server or clock takes part.
 */
#include "App/Collection/SavedStoryRules.h"
#include "Support/ThemeTest.h"

using namespace App;
using namespace App::Collection;
namespace Api = App::Common::Api;
using TabType = SavedStoryRules::TabType;

namespace
{

TEST(SavedStoryRules, ListsEachKindOnItsTab)
{
    // The rows without an order_no sort ahead of numbered ones: "open" comes before "prl" (1) and
    // "ep" (5), though it stands last of the three here. "talk" is expected on no tab, like
    // "commu".
    const auto master = *ParseRecord<Api::StorySpecialMst>(R"({"story_special_list": [
        {"special_story_cd": "ep", "chara_cd": "2", "type": "epi", "order_no": 5},
        {"special_story_cd": "prl", "chara_cd": "2", "type": "prl", "order_no": 1},
        {"special_story_cd": "card", "chara_cd": "2", "type": "card"},
        {"special_story_cd": "commu", "chara_cd": "2", "type": "commu"},
        {"special_story_cd": "talk", "chara_cd": "2", "type": "mngspe"},
        {"special_story_cd": "odd", "chara_cd": "2", "type": "someday"},
        {"special_story_cd": "over", "chara_cd": "2", "type": "his", "ended_at": 99},
        {"special_story_cd": "open", "chara_cd": "2", "type": "his", "started_at": 100, "ended_at": 0},
        {"special_story_cd": "future", "chara_cd": "102", "type": "prm"}]})");
    const auto codes = [](const std::vector<SavedStoryRules::SpecialStory>& stories) {
        std::string listed;
        for (const auto& story : stories)
            listed += story.special_story_cd + " ";
        return listed;
    };
    // "2" is the character whose stories are listed and "102" the one whose stories go to the
    // future tab. An empty second code, as in the last check, leaves that tab empty.
    const auto lists = SavedStoryRules::BuildLists(master, "2", "102", 100);
    EXPECT_EQ(codes(lists.main), "open prl ep ");
    EXPECT_EQ(codes(lists.other), "card odd ") << "a commu story is listed nowhere, an unknown kind on Other";
    EXPECT_EQ(codes(lists.future), "future ");
    EXPECT_EQ(codes(SavedStoryRules::BuildLists(master, "2", "", 100).future), "");
}

TEST(SavedStoryRules, ACellOfSubStoriesCountsOnlyTheOwnedOnesInPeriod)
{
    // The group has three parts, of which "b" is not owned and "late" is owned but starts at 500,
    // after the time 100 used below. That leaves "a" alone to decide the state of the cell.
    const auto master = *ParseRecord<Api::StorySpecialMst>(R"({"story_special_list": [
        {"special_story_cd": "group", "special_story_list": [
            {"special_story_cd": "a"}, {"special_story_cd": "b"}, {"special_story_cd": "late", "started_at": 500}]}]})");
    const auto owned = *ParseRecord<Api::StoryListSpecial>(R"({"story_list": [
        {"special_story_cd": "a", "read_flg": 1, "opened_at": 5}, {"special_story_cd": "late", "opened_at": 9}]})");
    // "late" has no read_flg and the later opened_at, 9. If it were counted, unreadCount would be
    // 1 and openedAt might be 9 instead of 5.
    const auto state = SavedStoryRules::StateOf(master.story_special_list.front(), owned, 100);
    EXPECT_TRUE(state.hasSubStories);
    EXPECT_TRUE(state.isOwned);
    EXPECT_EQ(state.unreadCount, 0) << "the unread part is out of period";
    EXPECT_EQ(state.openedAt, 5);
}

TEST(SavedStoryRules, TheOpeningTab)
{
    // A tabIndex of -1 means that no tab was asked for, and then the counts decide: unread main
    // stories first, new future ones next if there is a future tab, new other ones last, and Main
    // when all are 0. A given index wins over the counts, so 1 opens Other despite 3 unread main
    // stories. Index 2 falls back to Main when there is no future tab.
    const struct
    {
        int tabIndex;
        bool hasFuture;
        int mainUnread, futureNew, otherNew;
        TabType expected;
    } cases[] = {
        {-1, true, 0, 0, 0, TabType::Main},   {-1, true, 1, 1, 1, TabType::Main},  {-1, true, 0, 1, 1, TabType::Future},
        {-1, false, 0, 1, 1, TabType::Other}, {-1, true, 0, 0, 2, TabType::Other}, {1, true, 3, 0, 0, TabType::Other},
        {2, false, 0, 0, 0, TabType::Main},   {2, true, 0, 0, 0, TabType::Future},
    };
    for (const auto& each : cases)
        EXPECT_EQ(
            SavedStoryRules::ChooseTab(each.tabIndex, each.hasFuture, each.mainUnread, each.futureNew, each.otherNew),
            each.expected)
            << each.tabIndex << " " << each.mainUnread << each.futureNew << each.otherNew;
}

TEST(SavedStoryRules, TheAcquiredFilterMattersOnlyOnMainAndFuture)
{
    // The second argument is the filter, the third whether the story is owned. With the filter off
    // Main still shows a story that is not owned, while Other hides it.
    EXPECT_TRUE(SavedStoryRules::IsShown(TabType::Main, false, false));
    EXPECT_FALSE(SavedStoryRules::IsShown(TabType::Future, true, false));
    EXPECT_FALSE(SavedStoryRules::IsShown(TabType::Other, false, false));
    EXPECT_TRUE(SavedStoryRules::IsShown(TabType::Other, true, true));
}

}

/*
 * Checks how a character's bonus is turned into a reward, when that reward is released and listed,
 * and where the reward list opens. FindReward looks codes up in the small master tables built by
 * Masters, while IsListed and FirstWaitingIndex work on the character's own data. The current time
 * is passed in, so each test can stand just before or exactly on a start time of 100.
 */
#include "App/Commu/CommuReward.h"
#include "Support/ThemeTest.h"

using namespace App;
using namespace App::Commu;

namespace
{

using CommuRewards = ThemeTest;
using Category = CommuReward::Category;

// The codes lead to different kinds of content. Story "inner" exists only within the list of
// "extra", so it is found only if nested stories are searched, and present "odd" is of a type that
// yields no reward.
CommuRoomMasters Masters()
{
    return {
        .card = *ParseRecord<Api::CardMst>(R"({"card_mst_list": [{"card_cd": "c", "name": "Card"}]})"),
        .letter = {{{.cd = "l", .title = "Letter"}}},
        .storySpecial = *ParseRecord<Api::StorySpecialMst>(R"({"story_special_list": [
            {"special_story_cd": "his", "type": "his", "title": "His"},
            {"special_story_cd": "extra", "type": "extra", "title": "Extra",
             "special_story_list": [{"special_story_cd": "inner", "type": "commu", "title": "Inner"}]}]})"),
        .present = *ParseRecord<Api::PresentMst>(R"({"present_mst_list": [
            {"present_cd": "card", "type": "card", "card_cd": "c"}, {"present_cd": "odd", "type": "title"}]})"),
        .chara = *ParseRecord<Api::CharaMst>(R"({"chara_mst_list": [{"chara_cd": "1", "story_start": 100}]})"),
    };
}

TEST_F(CommuRewards, TheFirstCodeDecidesTheContent)
{
    // A present comes before a letter, and a letter before a story. The first code that is set
    // decides even when it leads nowhere: "odd" gives no reward, although the letter beside it
    // exists. Still and title codes alone give none.
    const struct
    {
        Api::CommuMst::Bonus bonus;
        std::optional<Category> category;
    } cases[] = {
        {{.present_item_cd = "card", .letter_cd = "l"}, Category::Card},
        {{.letter_cd = "l", .special_story_cd = "his"}, Category::Letter},
        {{.special_story_cd = "his"}, Category::PovStory},
        {{.special_story_cd = "inner"}, Category::CommuStory},
        {{.special_story_cd = "extra"}, Category::CommuStory},
        {{.present_item_cd = "odd", .letter_cd = "l"}, std::nullopt},
        {{.still_cd = "s", .title_cd = "t"}, std::nullopt},
    };
    for (const auto& [bonus, category] : cases)
    {
        // The time equals the character's story_start, so the story is released.
        const auto reward = FindReward(bonus, Masters(), "1", 100);
        EXPECT_EQ(reward ? std::optional(reward->category) : std::nullopt, category)
            << bonus.present_item_cd << bonus.letter_cd << bonus.special_story_cd;
    }
}

TEST_F(CommuRewards, OnlyAPointOfViewStoryWaitsForItsCharactersRelease)
{
    // Calling value() throws if no reward is found, so a missing story fails the test instead of
    // being read.
    const auto story = [](const char* code, std::int64_t now) {
        return FindReward({.special_story_cd = code}, Masters(), "1", now).value();
    };
    // At 99 the story is found but held back, with its name left empty. At 100, the start itself,
    // the name appears. The "inner" story does not wait.
    EXPECT_TRUE(story("his", 99).isNotRelease);
    EXPECT_EQ(story("his", 99).name, "");
    EXPECT_EQ(story("his", 100).name, "His");
    EXPECT_FALSE(story("inner", 99).isNotRelease);
}

TEST_F(CommuRewards, ARewardAboveTheCapNeedsAStartedLimitBreak)
{
    // Levels up to 10 need no limit break. Levels 11 to 15 need one that has started, which is the
    // case from 100 on, and 16 lies above it and stays hidden.
    const Api::CommuMst::Chara chara{.limit_break_list = {{.lower_level = 11, .upper_level = 15, .started_at = 100}},
                                     .default_max_level = 10};
    EXPECT_TRUE(IsListed({.level = 10}, chara, 99));
    EXPECT_FALSE(IsListed({.level = 11}, chara, 99));
    EXPECT_TRUE(IsListed({.level = 15}, chara, 100));
    EXPECT_FALSE(IsListed({.level = 16}, chara, 100));
}

TEST_F(CommuRewards, TheListOpensAtTheFirstWaitingReward)
{
    const Api::CommuMst::Chara chara{.bonus_list = {{"a"}, {"b"}, {"c"}}};
    // The index counts in the character's list, but the search follows the user's list: c is the
    // first entry there with a 0 and stands at index 2, although b comes earlier in the
    // character's list.
    EXPECT_EQ(FirstWaitingIndex(chara, {.bonus_list = {{1, "a", 1}, {3, "c", 0}, {2, "b", 0}}}), 2);
    // With nothing waiting the list opens at the start. A waiting code that the character does not
    // have gives -1, so callers must tell 0 and -1 apart.
    EXPECT_EQ(FirstWaitingIndex(chara, {.bonus_list = {{1, "a", 1}, {2, "b", 1}}}), 0);
    EXPECT_EQ(FirstWaitingIndex(chara, {.bonus_list = {{1, "unknown", 0}}}), -1);
}

}

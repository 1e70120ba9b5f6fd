#include "App/Collection/CollectionRules.h"
#include "Support/ThemeTest.h"

using namespace App;
using namespace App::Collection;
namespace Api = App::Common::Api;

namespace
{

Api::CharaMst Cast()
{
    return *ParseRecord<Api::CharaMst>(R"({"chara_mst_list": [
        {"chara_cd": "2", "type": "main", "sort_order": 2, "original_chara_cd": "2", "story_start": 0},
        {"chara_cd": "1", "type": "main", "sort_order": 1, "story_start": 0},
        {"chara_cd": "3", "type": "main", "sort_order": 1, "story_start": 500},
        {"chara_cd": "102", "type": "future", "sort_order": 9, "original_chara_cd": "2", "story_start": 0},
        {"chara_cd": "1001", "type": "pet", "sort_order": 0},
        {"chara_cd": "50", "type": "etc"}]})");
}

Api::UserCollectionBadge Badges(std::string_view json)
{
    return *ParseRecord<Api::UserCollectionBadge>(json);
}

TEST(CollectionRules, MainCharactersGoBySortOrderAndKeepMasterOrderOnTies)
{
    std::vector<std::string> codes;
    for (const auto& chara : CollectionRules::MainCharacters(Cast()))
        codes.push_back(chara.chara_cd);
    EXPECT_EQ(codes, (std::vector<std::string>{"1", "3", "2"}));
    EXPECT_TRUE(CollectionRules::MainCharacters(*ParseRecord<Api::CharaMst>(R"({"chara_mst_list": [
        {"chara_cd": "1001", "type": "pet"}]})"))
                    .empty());
}

TEST(CollectionRules, NewMarks)
{
    const struct
    {
        const char* badges;
        const char* charaCd;
        bool isNew;
    } cases[] = {
        {R"({"chara_list": []})", "1", false},
        {R"({"chara_list": [{"chara_cd": "1", "still": 1}]})", "1", true},
        {R"({"chara_list": [{"chara_cd": "1", "still": 1, "card": -1}]})", "1", false},
        {R"({"chara_list": [{"chara_cd": "102", "story": 1}]})", "2", true},
        {R"({"chara_list": [{"chara_cd": "102", "story": 1}]})", "1001", false},
        {R"({"chara_list": [{"chara_cd": "2", "title": 1}]})", "1001", false},
        {R"({"chara_list": [{"chara_cd": "50", "mail": 2}]})", "1001", true},
        {R"({"chara_list": [{"chara_cd": "1001", "special": 1}]})", "1001", true},
    };
    for (const auto& each : cases)
        EXPECT_EQ(CollectionRules::HasNewMark(Cast(), Badges(each.badges), each.charaCd), each.isNew)
            << each.badges << " for " << each.charaCd;
}

TEST(CollectionRules, MenuBadgesAddThePairsStoriesAndSumTheCommonEntry)
{
    const auto badges = Badges(R"({"chara_list": [
        {"chara_cd": "2", "story": 1, "still": 2, "card": 3, "mail": 4, "commu": 5, "title": 6},
        {"chara_cd": "102", "story": 10, "still": 20},
        {"chara_cd": "1001", "story": 1, "still": 1, "mail": 1, "title": 1},
        {"chara_cd": "50", "story": 2, "still": 2, "mail": 2, "title": 2}]})");

    const auto own = CollectionRules::MenuBadgesOf(Cast(), badges, "2");
    EXPECT_EQ(own.story, 11);
    EXPECT_EQ(own.still, 2);
    EXPECT_EQ(own.card, 3);
    EXPECT_EQ(own.letter, 4);
    EXPECT_EQ(own.commu, 5);
    EXPECT_EQ(own.title, 0) << "a character's menu has no titles";

    EXPECT_EQ(CollectionRules::MenuBadgesOf(Cast(), badges, "1").story, 0) << "no pair, no entry";

    const auto common = CollectionRules::MenuBadgesOf(Cast(), badges, "1001");
    EXPECT_EQ(common.story, 3);
    EXPECT_EQ(common.still, 3) << "the future character's stills are not the common entry's";
    EXPECT_EQ(common.letter, 3);
    EXPECT_EQ(common.title, 3);
    EXPECT_EQ(common.card, 0);
}

TEST(CollectionRules, TheStrategyEntryFallsBackOnTheReleasedPair)
{
    const auto status = *ParseRecord<Api::StoryStatus>(R"({"chara_list": [
        {"chara_cd": "102", "clear_count": 1}, {"chara_cd": "2", "select_flg": 0}]})");
    const struct
    {
        std::vector<std::string> selected;
        const char* charaCd;
        std::int64_t now;
        CollectionRules::Strategy expected;
    } cases[] = {
        {{"1"}, "1", 0, {.isServiced = true, .isInteractable = true, .charaCd = "1"}},
        {{}, "1", 0, {.isServiced = true, .isInteractable = false, .charaCd = "1"}},
        {{}, "2", 0, {.isServiced = true, .isInteractable = true, .charaCd = "102"}},
        {{"2"}, "2", 0, {.isServiced = true, .isInteractable = true, .charaCd = "2"}},
        {{"3"}, "3", 100, {.isServiced = false, .isInteractable = false, .charaCd = "3"}},
        {{"3"}, "3", 500, {.isServiced = true, .isInteractable = true, .charaCd = "3"}},
    };
    for (const auto& each : cases)
    {
        const auto strategy = CollectionRules::StrategyOf(Cast(), each.selected, status, each.charaCd, each.now);
        EXPECT_EQ(strategy.isServiced, each.expected.isServiced) << each.charaCd << " at " << each.now;
        EXPECT_EQ(strategy.isInteractable, each.expected.isInteractable) << each.charaCd << " at " << each.now;
        EXPECT_EQ(strategy.charaCd, each.expected.charaCd) << each.charaCd << " at " << each.now;
    }
}

}

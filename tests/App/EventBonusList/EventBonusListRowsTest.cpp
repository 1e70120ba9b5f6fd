/*
 * Checks how event bonuses become rows of the bonus list for story, collect and party events.
 * Builders make the bonus and reward records, the row functions distribute them over tabs or
 * pages, and small helpers reduce the resulting rows to plain vectors that can be compared in one
 * go. Texts are mostly compared as a key with its arguments, not as final wording. The last two
 * tests check plain arithmetic: the scroll position of a row and the band in which a cell shows
 * its contents.
 */
#include "App/EventBonusList/EventBonusListRows.h"
#include "App/EventBonusList/EventBonusListController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace App::EventBonusList;
using testing::ElementsAre;
using ItemType = App::Common::Api::EventReward::ItemType;
using Reward = App::Common::Api::EventReward;

namespace
{

// The caller supplies both keys, so two short markers are enough to tell which one EarlyLimitText
// picked.
constexpr EarlyLimitKeys Keys{"LIMIT", "OVER"};

// The code goes into present_cd for every type, and for an Avatar into avatar_item_cd as well.
Reward Present(std::string code, ItemType type, int order = 0)
{
    Reward reward{.order_no = order, .present_cd = code, .avatar_item_cd = type == ItemType::Avatar ? code : ""};
    reward.itemType = type;
    return reward;
}

// Leaves present_cd unset and puts the code into both other fields, so that Codes can name a
// letter and a story alike through letter_cd.
Reward Other(std::string code, ItemType type, int order = 0)
{
    Reward reward{.order_no = order, .letter_cd = code, .special_story_cd = code};
    reward.itemType = type;
    return reward;
}

std::vector<std::string> Codes(const std::vector<Reward>& rewards)
{
    std::vector<std::string> codes;
    for (const Reward& reward : rewards)
        codes.push_back(reward.present_cd.empty() ? reward.letter_cd : reward.present_cd);
    return codes;
}

std::vector<bool> Reached(const std::vector<BonusRow>& rows)
{
    std::vector<bool> reached;
    for (const BonusRow& row : rows)
        reached.push_back(row.reached);
    return reached;
}

// A row without a label becomes "-". A label must carry at least one argument, since the first one
// is read unchecked.
std::vector<std::string> Labels(const std::vector<BonusRow>& rows)
{
    std::vector<std::string> labels;
    for (const BonusRow& row : rows)
        labels.push_back(row.label ? row.label->args.front() : "-");
    return labels;
}

}

TEST(EventBonusListRows, TheEarlyLimitCountsHoursAndMinutesUntilEarnedOrOver)
{
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the seconds are dropped.
    EXPECT_EQ(EarlyLimitText(3725, false, Keys), (BonusText{"LIMIT", {"1", "2"}}));
    EXPECT_EQ(EarlyLimitText(5400, false, Keys), (BonusText{"LIMIT", {"1", "30"}}));
    EXPECT_EQ(EarlyLimitText(0, false, Keys), (BonusText{"OVER", {}}));
    // Once the bonus is earned, the 90 minutes still left no longer matter.
    EXPECT_EQ(EarlyLimitText(5400, true, Keys), (BonusText{"OVER", {}}));
}

TEST(EventBonusListRows, RewardsKeepTheirKindsOrderWhereTheirNumbersAreEqual)
{
    App::Common::Api::EventRewardLists rewards;
    // The letters are filled in before the presents, yet "gold" is expected ahead of "letter"
    // although both have number 1. The tie is settled by kind, not by the order of filling.
    rewards.letter_list = {Other("letter", ItemType::Letter, 1)};
    rewards.present_list = {Present("gold", ItemType::Item, 1), Present("last", ItemType::Item, 9)};
    rewards.special_story_list = {Other("story", ItemType::SpecialStory, 0)};
    EXPECT_THAT(Codes(OrderedRewards(rewards)), ElementsAre("story", "gold", "letter", "last"));

    EXPECT_TRUE(IsShown(Present("hat", ItemType::Avatar), Category::Avatar));
    EXPECT_FALSE(IsShown(Present("gold", ItemType::Item), Category::Avatar));
    EXPECT_FALSE(IsShown(Other("letter", ItemType::Letter), Category::Story));
    EXPECT_FALSE(IsShown(Present("odd", ItemType::None), Category::All)) << "A present of no known kind";
}

// The story events

namespace
{

// The code is woven into the name and the words, so an expected label or description tells which
// bonus a row came from.
ScenarioBonus StoryBonus(std::string code, std::string type, std::string chara = {}, int from = 0, int to = 0)
{
    ScenarioBonus bonus;
    bonus.event_bonus_cd = code;
    bonus.bonus_name = "name " + code;
    bonus.bonus_type = std::move(type);
    bonus.detail_word = "words " + code;
    bonus.event_chara_cd = std::move(chara);
    bonus.from = from;
    bonus.to = to;
    // Returns as the argument "200" in the love point description of a partner.
    bonus.event_point = 200;
    return bonus;
}

}

TEST(EventBonusListRows, AClearRowShowsItsDescriptionOrItsEarlyBlockByType)
{
    // Types may carry a number: "d12eb" gives Description and "xed3eb" gives Early. A number alone
    // is not enough, as "ed3" falls to None just like the unknown "zzz".
    const std::pair<const char*, RowSection> cases[] = {
        {"1eb", RowSection::Description},   {"favo", RowSection::Description}, {"pclear", RowSection::Description},
        {"d12eb", RowSection::Description}, {"eab", RowSection::Early},        {"esb", RowSection::Early},
        {"xed3eb", RowSection::Early},      {"ed3", RowSection::None},         {"zzz", RowSection::None}};
    for (const auto& [type, section] : cases)
        EXPECT_EQ(ScenarioClearSection(type), section) << type;
}

TEST(EventBonusListRows, TheTabsDependOnTheKindAndThePartnerType)
{
    using enum ScenarioTab;
    const auto tabs = [](App::EventKind kind, ScenarioEventType type) {
        const ScenarioTabs t = ScenarioTabsOf(kind, type);
        return std::vector{t.left, t.middle, t.right};
    };
    // For rookie and archive events the kind alone decides: Normal and Versus give the same tabs,
    // with the middle one unused. The event type makes a difference in the scenario events below,
    // where Partner puts LovePoint in the middle and Group puts ClearBonus there.
    EXPECT_THAT(tabs(App::EventKind::RookieEvent, ScenarioEventType::Normal), ElementsAre(Pickup, None, ClearBonus));
    EXPECT_THAT(tabs(App::EventKind::ArchiveEvent, ScenarioEventType::Versus), ElementsAre(Pickup, None, ClearBonus));
    EXPECT_THAT(tabs(App::EventKind::ScenarioEvent, ScenarioEventType::Partner),
                ElementsAre(Pickup, LovePoint, Ranking));
    EXPECT_THAT(tabs(App::EventKind::ScenarioEvent, ScenarioEventType::Group),
                ElementsAre(Pickup, ClearBonus, Ranking));
}

TEST(EventBonusListRows, StoryBonusesGoToTheirPagesByType)
{
    App::Common::Api::EventBonusSpecialitem items;
    // Matched to the bonuses by code: get_flg marks a row as reached, and limit_time feeds the
    // early limit. Bonuses without an entry here still get their rows, as "wide" and "loop" show.
    items.special_item_list = {{.special_item_cd = "ranked", .get_flg = 1},
                               {.special_item_cd = "love", .get_flg = 1},
                               {.special_item_cd = "early", .limit_time = 3725}};
    const std::vector bonuses{StoryBonus("first", "feb"),
                              StoryBonus("entry", "eb"),
                              StoryBonus("ranked", "lrb", "", 1, 1),
                              StoryBonus("wide", "lrb", "", 11, 50),
                              StoryBonus("love", "pclear"),
                              StoryBonus("loop", "plb"),
                              StoryBonus("early", "eab"),
                              StoryBonus("mine", "ppclear", "p4"),
                              StoryBonus("rank4", "lprb", "p4", 1, 10)};

    // In a Partner event the types "pclear" and "plb" go to the love point page, which leaves
    // "eab" on the clear page. Bonuses tied to a character through "ppclear" and "lprb" are
    // collected apart from both.
    const auto partner = RouteScenarioBonuses(bonuses, ScenarioEventType::Partner, {items, true});
    EXPECT_THAT(Labels(partner.ranking), ElementsAre("name ranked", "name wide"));
    // A range of one rank, 1 to 1, takes the key with a single number; 11 to 50 takes the one with
    // both ends.
    EXPECT_EQ(partner.ranking[0].label->key, "SCENARIO_EVENT_BONUS_LIST_RANKING_BONUS_FROM");
    EXPECT_EQ(partner.ranking[1].label->key, "SCENARIO_EVENT_BONUS_LIST_RANKING_BONUS_FROM_TO");
    // "ranked" has get_flg 1 above and still stays unmarked.
    EXPECT_THAT(Reached(partner.ranking), ElementsAre(false, false)) << "Ranking rows are never marked.";
    // An ASSERT, because the checks below index both rows and must not run on a shorter list.
    ASSERT_EQ(partner.lovePoint.size(), 2u);
    EXPECT_EQ(partner.lovePoint[0].cellDescription->key,
              "SCENARIO_EVENT_BONUS_LIST_LOVEP_PARAMETER_BONUS_ITEM_DISCRIPTION");
    EXPECT_EQ(*partner.lovePoint[1].cellDescription, BonusText::Plain("words loop"));
    EXPECT_TRUE(partner.lovePoint[0].reached);
    EXPECT_TRUE(partner.lovePoint[0].titleKeepsOwnText);
    EXPECT_THAT(Labels(partner.clear), ElementsAre("name early")) << "Entry bonuses show nowhere.";
    EXPECT_EQ(partner.clear[0].limitText, (BonusText{"SCENARIO_EVENT_BONUS_LIST_EARLY_BONUS_LIMIT", {"1", "2"}}));
    EXPECT_TRUE(partner.clear[0].showsLimit);
    EXPECT_TRUE(partner.isAllLovePBonus);
    EXPECT_EQ(partner.partnerLovePoint.size(), 1u);
    EXPECT_EQ(partner.partnerRanking.size(), 1u);

    // Without a love point page, "love" and "loop" join "early" on the clear page, in the order of
    // the input.
    const auto normal = RouteScenarioBonuses(bonuses, ScenarioEventType::Normal, {items, false});
    EXPECT_THAT(Labels(normal.clear), ElementsAre("name love", "name loop", "name early"));
    EXPECT_FALSE(normal.clear[2].showsLimit) << "Before entering, the limit is hidden.";
}

TEST(EventBonusListRows, APartnersPagesCarryItsNameOnTheFirstRowOnly)
{
    App::Common::Api::EventBonusSpecialitem items;
    const std::vector bonuses{StoryBonus("a", "ppclear", "p4"), StoryBonus("b", "pplb", "p4"),
                              StoryBonus("c", "ppclear", "p5"), StoryBonus("r", "lprb", "p4", 1, 3),
                              StoryBonus("s", "lprb", "p5", 1, 3)};
    // Takes "a", "b" and "c" and leaves out the two ranking bonuses. The function still has to
    // select by character, as "c" belongs to "p5".
    const std::vector love(bonuses.begin(), bonuses.begin() + 3);
    const auto rows = ScenarioPartnerLovePointRows(love, "p4", "韓嶼", {items, true});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(*rows[0].label, (BonusText{"SCENARIO_EVENT_BONUS_LIST_LOVEP_PARAMETER_BONUS_LABEL_TEXT", {"韓嶼"}}));
    EXPECT_TRUE(rows[0].showsSpace);
    EXPECT_FALSE(rows[1].label.has_value());
    // A "ppclear" row builds its text from the partner's name and the points, while the "pplb" row
    // below shows the bonus's own words.
    EXPECT_EQ(*rows[0].cellDescription,
              (BonusText{"SCENARIO_EVENT_BONUS_LIST_PARTNER_LOVEP_PARAMETER_BONUS_ITEM_DISCRIPTION", {"韓嶼", "200"}}));
    EXPECT_EQ(*rows[1].cellDescription, BonusText::Plain("words b"));
    // This function gets all five bonuses and filters by type as well as by character: "c" also
    // belongs to "p5" but is no ranking bonus.
    EXPECT_THAT(Labels(ScenarioPartnerRankingRows(bonuses, "p5")), ElementsAre("name s"));
}

// The collect events

namespace
{

using CollectEvent = App::Common::Api::CollectMst::CollectEvent;
using BonusList = CollectEvent::BonusList;

BonusList::CollectionBonus Collection(std::string code, int count, int overflow = 0)
{
    BonusList::CollectionBonus bonus;
    bonus.collect_bonus_cd = std::move(code);
    bonus.collect_item_count = count;
    bonus.over_flow_flg = overflow;
    return bonus;
}

// Covers ten ranks starting at from, so 1 gives 1 to 10. Every bonus has the same title, which
// means rows have to be told apart by their avatars.
BonusList::RankingBonus Ranking(std::string chara, int from, std::vector<std::string> avatars)
{
    BonusList::RankingBonus bonus;
    bonus.title = "top";
    bonus.from = from;
    bonus.to = from + 9;
    bonus.collect_vote_chara_cd = std::move(chara);
    for (const std::string& avatar : avatars)
        bonus.present_list.push_back(Present(avatar, ItemType::Avatar));
    // A reward that is no avatar, so the avatar tab has something to filter out.
    bonus.present_list.push_back(Present("gold", ItemType::Item));
    return bonus;
}

// The title equals the code, which lets Labels identify the row, and the story reward is what
// brings the bonus onto the story tab too.
BonusList::Bonus Early(std::string code, std::string group)
{
    BonusList::Bonus bonus;
    bonus.bonus_cd = std::move(code);
    bonus.bonus_group_type = std::move(group);
    // Read back from bonus_cd because code has already been moved from.
    bonus.title = bonus.bonus_cd;
    bonus.special_story_list = {Other("story", ItemType::SpecialStory)};
    return bonus;
}

CollectEvent Event(std::string type, int unit, BonusList list)
{
    CollectEvent event;
    event.event_cd = "event_1";
    event.event_type = std::move(type);
    event.use_unit_count = unit;
    event.bonus_list = std::move(list);
    return event;
}

}

TEST(EventBonusListRows, CollectionRowsCountUnitsAndNeverReachAnOverflow)
{
    EXPECT_EQ(CollectUnits(24, 5), 4);
    // A unit size of 0 gives 0 units instead of a division by zero.
    EXPECT_EQ(CollectUnits(24, 0), 0);

    BonusList list;
    // 24 collected at 5 a unit are 4 units. That reaches "c4" exactly and misses "c5"; "loop"
    // needs just 1 but is flagged as overflow, so it stays unreached.
    list.collection_bonus = {Collection("c4", 4), Collection("c5", 5), Collection("loop", 1, 1)};
    App::Common::Api::CollectUserStatus status;
    status.total_collect_count = 24;
    const App::Common::Api::CollectBonusEarlyList early;
    const auto tabs = CollectBonusTabs(Event("normal", 5, list), {status, early});
    EXPECT_THAT(Reached(tabs.last), ElementsAre(true, false, false));
    EXPECT_EQ(tabs.lastReachedRow, 0u);
    EXPECT_EQ(tabs.last[0].cellDescription->key, "COLLECT_EVENT_BONUS_LIST_CLEAR_BONUS_ITEM_COUNT");
    EXPECT_EQ(tabs.last[2].cellDescription->key, "COLLECT_EVENT_BONUS_LIST_CLEAR_BONUS_ITEM_COUNT_OVERFLOW");

    const auto election = CollectBonusTabs(Event("election", 5, list), {status, early});
    EXPECT_EQ(*election.last[0].cellDescription, BonusText::Plain(""));
    // With no units nothing is reached, and the result is an absent row, not row 0.
    EXPECT_EQ(CollectBonusTabs(Event("normal", 0, list), {status, early}).lastReachedRow, std::nullopt);
}

TEST(EventBonusListRows, CollectEarlyBonusesShowTheirStandingAndTheirStoryOnTheStoryTab)
{
    BonusList list;
    // The group type decides whether a bonus is treated as early. "pile" has a story as well, but
    // its group keeps it off the pickup and story tabs.
    list.bonus = {Early("silver", "early_silver"), Early("gold", "early_gold"), Early("pile", "collection")};
    App::Common::Api::CollectBonusEarlyList early;
    using Status = App::Common::Api::CollectBonusEarlyList::EarlyBonusStatus;
    // Matched by bonus_cd. Both have 90 minutes left, so the difference in their limit texts below
    // comes from the status alone.
    early.early_bonus_list = {{.status = Status::Available, .limit = 5400, .bonus_cd = "silver"},
                              {.status = Status::Earned, .limit = 5400, .bonus_cd = "gold"}};
    const App::Common::Api::CollectUserStatus status;
    const auto tabs = CollectBonusTabs(Event("normal", 1, list), {status, early, nullptr, true});
    EXPECT_THAT(Labels(tabs.pickup), ElementsAre("silver", "gold")) << "A collection group shows on no tab.";
    EXPECT_EQ(tabs.pickup[0].limitText.args, (std::vector<std::string>{"1", "30"}));
    EXPECT_EQ(tabs.pickup[1].limitText.key, "COLLECT_EVENT_BONUS_LIST_EARLY_BONUS_LIMIT_OVER");
    EXPECT_THAT(Reached(tabs.pickup), ElementsAre(false, true));
    EXPECT_EQ(tabs.story.size(), 2u);
    // Equal to the number of rows: both story rows are early ones, and nothing follows them.
    EXPECT_EQ(tabs.storyCategoryAt, 2u);
    EXPECT_EQ(tabs.story[0].category, Category::Story);
}

TEST(EventBonusListRows, TheAvatarTabJoinsRankingBonusesOfOneCharacterHoldingEachAvatarOnce)
{
    BonusList list;
    // The "v1" bonuses are not neighbours, so joining has to go by character and not by adjacency.
    // "hat" appears twice for "v1" and must be kept once, and the last bonus has no avatar to add.
    list.ranking_bonus = {Ranking("v1", 1, {"hat", "dress"}), Ranking("v2", 11, {"ribbon"}), Ranking("v1", 21, {"hat"}),
                          Ranking("v1", 31, {})};
    const App::Common::Api::CollectUserStatus status;
    const App::Common::Api::CollectBonusEarlyList early;
    const auto tabs = CollectBonusTabs(Event("normal", 1, list), {status, early});
    ASSERT_EQ(tabs.avatar.size(), 2u);
    // "gold" is gone, since the joined row keeps avatars only.
    EXPECT_THAT(Codes(tabs.avatar[0].rewards.present_list), ElementsAre("hat", "dress"));
    EXPECT_THAT(Codes(tabs.avatar[1].rewards.present_list), ElementsAre("ribbon"));
    EXPECT_EQ(*tabs.avatar[0].cellDescription, BonusText::Plain("top"));
    // Joining affects the avatar tab alone; pickup still shows one row for each of the four
    // bonuses.
    EXPECT_EQ(tabs.pickup.size(), 4u);
    EXPECT_EQ(tabs.pickup[0].label->key, "COLLECT_EVENT_BONUS_LIST_RANKING_BONUS_FROM_TO");
}

// The party events

namespace
{

using PartyEvent = App::Common::Api::PartyMst::PartyEvent;
using PartyList = PartyEvent::BonusList;

// Every bonus holds an avatar, so each one earns a row on the avatar tab, whatever its type.
PartyList::Bonus PartyBonus(std::string code, std::string type, int level = 0)
{
    PartyList::Bonus bonus;
    // Copied here because the next line moves code away.
    bonus.party_bonus_cd = code;
    bonus.title = std::move(code);
    bonus.bonus_type = std::move(type);
    bonus.party_level = level;
    bonus.party_point = 500;
    bonus.present_list = {Present("hat", ItemType::Avatar)};
    return bonus;
}

}

TEST(EventBonusListRows, PartyLevelRowsAreReachedUpToThePlayersLevelAndPointRowsNever)
{
    PartyEvent event;
    // The highest level, 12, appears in the text of the point row below, together with the 500
    // points of the bonus.
    event.level_list = {{.party_level = 11}, {.party_level = 12}};
    PartyList list;
    list.bonus = {PartyBonus("l10", "plb", 10), PartyBonus("l11", "plb", 11), PartyBonus("points", "ppb"),
                  PartyBonus("join", "jeb"), PartyBonus("early", "eplb", 3)};
    list.ranking_bonus = {{.from = 1, .to = 1}, {.from = 2, .to = 100}, {.from = 101, .to = 500}};
    // All three brackets offer the same two avatars, which is why the joined avatar row lists each
    // of them once.
    for (auto& bonus : list.ranking_bonus)
        bonus.present_list = {Present("hat", ItemType::Avatar), Present("dress", ItemType::Avatar)};
    event.bonus_list = list;
    App::Common::Api::PartyUserStatus status;
    status.party_level = 10;
    const App::Common::Api::PartyBonusEarlylist early;

    const auto tabs = PartyBonusTabs(event, {status, early, false, "派對排行"});
    // Level 10 meets "l10" exactly and falls short of "l11". The point row has level 0 and would
    // pass such a comparison, but it is never marked.
    EXPECT_THAT(Reached(tabs.last), ElementsAre(true, false, false));
    EXPECT_EQ(tabs.lastReachedRow, 0u);
    EXPECT_EQ(*tabs.last[2].cellDescription,
              (BonusText{"PARTY_EVENT_BONUS_LIST_CLEAR_BONUS_ITEM_COUNT_OVERFLOW", {"12", "500"}}));
    EXPECT_THAT(Labels(tabs.pickup), ElementsAre("early", "派對排行", "派對排行", "派對排行"));
    // The first bracket runs from 1 to 1 and takes the key for a single rank. The heading is the
    // text handed in with the status.
    EXPECT_EQ(*tabs.pickup[1].label, (BonusText{"PARTY_EVENT_BONUS_LIST_RANKING_BONUS_FROM", {"派對排行", "1"}}));
    // One avatar row for all brackets, after the early row; the others follow, the joining bonus without a text.
    ASSERT_EQ(tabs.avatar.size(), 6u);
    // Index 0 belongs to the early row, so the avatar category begins after it.
    EXPECT_EQ(tabs.avatarCategoryAt, 1u);
    EXPECT_THAT(Codes(tabs.avatar[1].rewards.present_list), ElementsAre("hat", "dress"));
    EXPECT_EQ(*tabs.avatar[1].cellDescription, BonusText::Plain("派對排行"));
    EXPECT_EQ(*tabs.avatar[5].cellDescription, BonusText::Plain(""));
}

TEST(EventBonusListRows, TheScrollPositionShowsARowAtTheTopOfTheView)
{
    // Content of 2000 in a view of 1000 leaves 1000 to scroll, with 1 as the top. A row at -500
    // gives 1 - 500 / 1000 = 0.5, and one at -1800 would pass the end, so it is held at 0.
    EXPECT_FLOAT_EQ(EventBonusListController::VerticalPositionFor(2000, 1000, 0), 1);
    EXPECT_FLOAT_EQ(EventBonusListController::VerticalPositionFor(2000, 1000, -500), 0.5f);
    EXPECT_FLOAT_EQ(EventBonusListController::VerticalPositionFor(2000, 1000, -1800), 0);
}

TEST(EventBonusListRows, ACellShowsItsContentsOnlyInsideTheBand)
{
    // The edges themselves are outside: 350 and -400 already hide the contents. With two values it
    // is enough that the span reaches into the band, so -500 to -390 shows, while -600 to -400
    // merely touches the edge and does not.
    EXPECT_FALSE(EventBonusListAnyCell::IsInVisibleBand(350.0f));
    EXPECT_FALSE(EventBonusListAnyCell::IsInVisibleBand(-400.0f));
    EXPECT_TRUE(EventBonusListAnyCell::IsInVisibleBand(0.0f));
    EXPECT_TRUE(EventBonusListAnyCell::IsInVisibleBand(-500.0f, -390.0f));
    EXPECT_FALSE(EventBonusListAnyCell::IsInVisibleBand(-600.0f, -400.0f));
}

/*
 * Checks the static rules behind the party event's home page view: which bonus item is shown
 * first, how the countdown is split, which greeting applies, and how bonus codes and the ranking
 * line are resolved. Each takes plain event data and returns a value, so no scene is built.
 */
#include "App/PartyEvent/PartyEventMypageController.h"

#include <gtest/gtest.h>

using App::PartyEvent::PartyEventMypageController;
using Reward = App::Common::Api::EventReward;

namespace
{

// The code serves as a label, so a case can tell which of several equal types was chosen.
Reward Of(Reward::ItemType type, std::string code)
{
    Reward reward;
    reward.itemType = type;
    reward.present_cd = std::move(code);
    return reward;
}

TEST(PartyEventMypage, TheFirstBonusItemIsTheItemsBeforeCardsAndTheListsOrderAmongEquals)
{
    using enum Reward::ItemType;
    // Kind decides before position: the item wins from last place, and a special story beats a
    // still listed ahead of it. Among equals the earlier one stays, so a sort used here would have
    // to be stable.
    const struct
    {
        std::vector<Reward> items;
        std::string first;
    } cases[] = {
        {{Of(Title, "t"), Of(Letter, "l"), Of(Card, "c"), Of(Item, "i")}, "i"},
        {{Of(Card, "c1"), Of(Avatar, "a"), Of(Card, "c2")}, "c1"},
        {{Of(Still, "s"), Of(SpecialStory, "sp")}, "sp"},
        {{Of(Item, "first"), Of(Item, "second")}, "first"},
    };
    for (const auto& [items, first] : cases)
    {
        const auto chosen = PartyEventMypageController::FirstByPriority(items);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->present_cd, first);
    }
    // An empty list yields no reward, so callers must test the result before using it.
    EXPECT_FALSE(PartyEventMypageController::FirstByPriority({}).has_value());
}

TEST(PartyEventMypage, TheCountdownTellsHoursMinutesAndSeconds)
{
    // Hours are not carried over into days: 90061 seconds give 25 hours, 1 minute and 1 second.
    const struct
    {
        std::int64_t seconds;
        std::array<std::int64_t, 3> parts;
    } cases[] = {{0, {0, 0, 0}}, {59, {0, 0, 59}}, {3599, {0, 59, 59}}, {3661, {1, 1, 1}}, {90061, {25, 1, 1}}};
    for (const auto& [seconds, parts] : cases)
        EXPECT_EQ(PartyEventMypageController::SplitTime(seconds), parts) << seconds;
}

TEST(PartyEventMypage, TheLoginPresentSaysGoodMorningBeforeNoonByTheServersClock)
{
    using Key = PartyEventMypageController::LocalizeKey;
    EXPECT_STREQ(PartyEventMypageController::LoginTopTextKey(0), Key::AmLoginPresentTopText);
    EXPECT_STREQ(PartyEventMypageController::LoginTopTextKey(11), Key::AmLoginPresentTopText);
    // Noon itself already belongs to the afternoon text, which holds through hour 23.
    EXPECT_STREQ(PartyEventMypageController::LoginTopTextKey(12), Key::PmLoginPresentTopText);
    EXPECT_STREQ(PartyEventMypageController::LoginTopTextKey(23), Key::PmLoginPresentTopText);
}

}

namespace
{

PartyEventMypageController::Bonus BonusOf(std::string code, std::string type)
{
    PartyEventMypageController::Bonus bonus;
    bonus.party_bonus_cd = std::move(code);
    bonus.bonus_type = std::move(type);
    return bonus;
}

TEST(PartyEventMypage, BonusCodesThatNameNoBonusAreSkippedAndTheRestKeepTheirOrder)
{
    PartyEventMypageController::EventRecord event;
    // The event lists "join" first, but the results below follow the order of the codes asked for.
    // A code given twice yields its bonus twice, and an empty or unknown one is dropped without
    // leaving a gap.
    event.bonus_list.bonus = {BonusOf("join", "jeb"), BonusOf("level2", "plb"), BonusOf("points", "ppb")};
    const struct
    {
        std::vector<std::string> codes;
        std::vector<std::string> named;
    } cases[] = {
        {{}, {}},
        {{"unknown"}, {}},
        {{"points", "unknown", "join", "", "level2"}, {"points", "join", "level2"}},
        {{"level2", "level2"}, {"level2", "level2"}},
    };
    for (const auto& [codes, named] : cases)
    {
        std::vector<std::string> found;
        for (const auto& bonus : PartyEventMypageController::BonusesOf(event, codes))
            found.push_back(bonus.party_bonus_cd);
        EXPECT_EQ(found, named);
    }
}

TEST(PartyEventMypage, TheRankingLineIsHiddenWithoutARankingBonusAndShowsNoItemForAnEmptyOne)
{
    using Key = PartyEventMypageController::LocalizeKey;
    PartyEventMypageController::EventRecord event;
    const auto none = PartyEventMypageController::RankingLineOf(event);
    // A null key stands for a hidden line and must be checked before it is used as text.
    EXPECT_EQ(none.textKey, nullptr);
    EXPECT_FALSE(none.item.has_value());

    // A ranking bonus without rewards still shows its line, so the key is set while the item stays
    // empty.
    event.bonus_list.ranking_bonus.emplace_back();
    const auto empty = PartyEventMypageController::RankingLineOf(event);
    EXPECT_STREQ(empty.textKey, Key::NextBonusRanking);
    EXPECT_FALSE(empty.item.has_value());

    // The ranking bonus's own item order, presents first; later ranking bonuses play no part.
    event.bonus_list.ranking_bonus.front().title_list = {Of(Reward::ItemType::Title, "title")};
    event.bonus_list.ranking_bonus.front().present_list = {Of(Reward::ItemType::Card, "card")};
    // An item would outrank the card by kind, so getting "card" shows that just the first ranking
    // bonus is searched.
    event.bonus_list.ranking_bonus.emplace_back().present_list = {Of(Reward::ItemType::Item, "second")};
    const auto first = PartyEventMypageController::RankingLineOf(event);
    EXPECT_STREQ(first.textKey, Key::NextBonusRanking);
    ASSERT_TRUE(first.item.has_value());
    EXPECT_EQ(first.item->present_cd, "card");
}

}

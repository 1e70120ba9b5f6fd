#include "App/PartyEvent/PartyEventMypageController.h"

#include <gtest/gtest.h>

using App::PartyEvent::PartyEventMypageController;
using Reward = App::Common::Api::EventReward;

namespace
{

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
    EXPECT_FALSE(PartyEventMypageController::FirstByPriority({}).has_value());
}

TEST(PartyEventMypage, TheCountdownTellsHoursMinutesAndSeconds)
{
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
    EXPECT_STREQ(PartyEventMypageController::LoginTopTextKey(12), Key::PmLoginPresentTopText);
    EXPECT_STREQ(PartyEventMypageController::LoginTopTextKey(23), Key::PmLoginPresentTopText);
}

}

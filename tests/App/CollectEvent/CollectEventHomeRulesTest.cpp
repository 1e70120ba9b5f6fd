#include "App/CollectEvent/CollectEventKinds.h"
#include "App/CollectEvent/CollectEventMypageController.h"

#include <gtest/gtest.h>

using namespace App::CollectEvent;
using Page = CollectEventMypageController;
using Reward = Page::Reward;
using Key = Page::LocalizeKey;

namespace
{

Reward RewardOf(Reward::ItemType type, std::string presentCd = {})
{
    Reward reward;
    reward.itemType = type;
    reward.present_cd = std::move(presentCd);
    return reward;
}

TEST(CollectEventHome, TheRankLineTakesTheFirstRuleThatHolds)
{
    struct Case
    {
        bool isEntry, isVoteOnly, isCounting;
        int rank;
        bool rankin, tally;
        const char* key;
    };
    for (const Case& c : {Case{false, true, true, 5, true, true, Key::RankNotEntry},
                          Case{true, true, true, 5, true, true, Key::RankHisOnly},
                          Case{true, false, true, 5, true, true, Key::RankUncontedLabel},
                          Case{true, false, false, 5, true, false, Key::RankLabel},
                          Case{true, false, false, 0, true, true, Key::RankNotContains},
                          Case{true, false, false, 5, false, true, Key::RankNotContains},
                          Case{true, false, false, 5, false, false, Key::RankUncontedLabel}})
        EXPECT_STREQ(Page::DisplayRankKey(c.isEntry, c.isVoteOnly, c.isCounting, c.rank, c.rankin, c.tally), c.key)
            << c.rank << c.rankin << c.tally;
}

TEST(CollectEventHome, ABonusPictureIsLoadedAgainOnlyForAnotherPresentOrAnotherKind)
{
    using enum Reward::ItemType;
    EXPECT_TRUE(Page::CheckLoadImage(RewardOf(Item, "gold"), std::nullopt));
    EXPECT_FALSE(Page::CheckLoadImage(RewardOf(Item, "gold"), RewardOf(Card, "gold")));
    EXPECT_TRUE(Page::CheckLoadImage(RewardOf(Card, "card"), RewardOf(Item, "gold")));
    EXPECT_TRUE(Page::CheckLoadImage(RewardOf(Letter), RewardOf(Item, "gold")));
    EXPECT_FALSE(Page::CheckLoadImage(RewardOf(Letter), RewardOf(Letter)))
        << "A letter after a letter keeps its picture.";
    EXPECT_FALSE(Page::CheckLoadImage(RewardOf(Still), RewardOf(Still)));
    EXPECT_FALSE(Page::CheckLoadImage(RewardOf(None), std::nullopt));
}

TEST(CollectEventHome, TheShownRewardIsTheFirstOfTheKindsInTheirOrder)
{
    using enum Reward::ItemType;
    const auto first =
        Page::FirstByPriority({RewardOf(Title), RewardOf(Letter, "a"), RewardOf(Card, "c"), RewardOf(Letter, "b")});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->present_cd, "c");
    EXPECT_EQ(Page::FirstByPriority({RewardOf(Letter, "a"), RewardOf(Letter, "b")})->present_cd, "a");
    EXPECT_FALSE(Page::FirstByPriority({}));
}

TEST(CollectEventHome, CountsAreShownInUnitsAndTheCountdownInWholeHours)
{
    EXPECT_EQ(ToUnits(25, 0), 0);
    EXPECT_EQ(ToUnits(25, -1), -25);
    EXPECT_EQ(ToUnits(25, 10), 2);
    EXPECT_EQ(Page::SplitRemainTime(90061), (std::array<std::int64_t, 3>{25, 1, 1}));
    EXPECT_EQ(Page::SplitRemainTime(0), (std::array<std::int64_t, 3>{0, 0, 0}));
}

TEST(CollectEventHome, OnlyTheFourKindsHaveAHomePage)
{
    for (const auto type :
         {PlayEventType::Normal, PlayEventType::Touch, PlayEventType::Vote, PlayEventType::Contribute})
        ASSERT_NE(KindOf(type), nullptr);
    EXPECT_EQ(KindOf(PlayEventType::Election), nullptr);
    EXPECT_EQ(KindOf(PlayEventType::None), nullptr);
    EXPECT_TRUE(KindOf(PlayEventType::Vote)->usesInPlayPeriodOnly);
    EXPECT_FALSE(KindOf(PlayEventType::Contribute)->usesInPlayPeriodOnly);
    EXPECT_FALSE(KindOf(PlayEventType::Touch)->keepsEventItem);
    EXPECT_EQ(KindOf(PlayEventType::Contribute)->partnerIcon, nullptr);
}

}

/*
 * Checks the rules of the exchange shop: the time left, the filters, the highest count on offer,
 * the order of the lines, and the loading of a reward picture. The rules are static functions
 * called on plain values, so those tests need no engine. The picture test runs on the engine
 * fixture, because its load has to be driven to the end before the callback can be counted.
 */
#include "App/ExchangeShop/ExchangeItemShopListViewController.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "Support/EngineTest.h"

#include <gtest/gtest.h>

using App::Exchange::ExchangeExecModalController;
using App::ExchangeShop::ExchangeItemShopListViewCell;
using App::ExchangeShop::ExchangeItemShopListViewController;
using App::ExchangeShop::ExchangeLine;
using App::ExchangeShop::PlayerLine;

TEST(ExchangeRulesTest, TheTimeLeftIsInDaysHoursOrMinutesAndNeverUnderOneMinute)
{
    using Cell = ExchangeItemShopListViewCell;
    const struct
    {
        int seconds;
        const char* key;
        // The largest unit that fits at least once is used and the rest is dropped: 86399 seconds
        // are one short of a day and show as 23 hours. Below 60 seconds, and for times already
        // past, the value is raised to 1 minute.
        int value;
    } cases[] = {{86400, Cell::LocalizeKey::Day, 1},        {86399, Cell::LocalizeKey::Hour, 23},
                 {3600, Cell::LocalizeKey::Hour, 1},        {3599, Cell::LocalizeKey::Minutes, 59},
                 {60, Cell::LocalizeKey::Minutes, 1},       {59, Cell::LocalizeKey::Minutes, 1},
                 {0, Cell::LocalizeKey::Minutes, 1},        {-500, Cell::LocalizeKey::Minutes, 1},
                 {3 * 86400 + 5, Cell::LocalizeKey::Day, 3}};
    for (const auto& [seconds, key, value] : cases)
    {
        const auto [shownKey, shownValue] = Cell::RemainTime(seconds);
        // The keys are C strings, so their characters are compared and not their addresses.
        EXPECT_STREQ(shownKey, key) << seconds;
        EXPECT_EQ(shownValue, value) << seconds;
    }
    EXPECT_STREQ(Cell::LimitKey("weekly"), "EXCHANGE_SHOP_EXCHANGE_LIMIT_WEEKLY");
    EXPECT_STREQ(Cell::LimitKey("total"), Cell::LocalizeKey::CountLimit);
}

TEST(ExchangeRulesTest, CharactersAndKindsWidenWithinAGroupAndNarrowEachOther)
{
    using List = ExchangeItemShopListViewController;
    // The selection mixes character codes and kinds in one list; mains tells isViewCharacter which
    // entries are characters. {"card"} therefore names no character and lets all of them through,
    // while {"1", "card"} still shuts out "2".
    const std::vector<std::string> mains{"1", "2", "3"};
    EXPECT_TRUE(List::isViewCharacter({}, mains, "1"));
    EXPECT_TRUE(List::isViewCharacter({"card"}, mains, "1"));
    EXPECT_TRUE(List::isViewCharacter({"1", "2"}, mains, "2"));
    EXPECT_FALSE(List::isViewCharacter({"1", "card"}, mains, "2"));
    EXPECT_FALSE(List::isViewCharacter({"1"}, mains, ""));
    EXPECT_TRUE(List::isViewItemType({}, "item"));
    // The same holds the other way round: "1" is no kind, so it does not narrow the kinds.
    EXPECT_TRUE(List::isViewItemType({"1"}, "item"));
    EXPECT_TRUE(List::isViewItemType({"card", "item"}, "item"));
    EXPECT_FALSE(List::isViewItemType({"card", "1"}, "letter"));
}

TEST(ExchangeRulesTest, TheCountsOfferedFollowTheCouponsTheLimitAndTheCap)
{
    const auto line = [](int coupons, int limit, std::string letter = {}) {
        return ExchangeLine{.letter_cd = std::move(letter), .limit_count = limit, .coupon_count = coupons};
    };
    const auto left = [](int available) { return PlayerLine{.available_count = available}; };
    // 10 coupons at 3 each pay for 3. A limit of -1 means unlimited, so the player's available
    // count of 0 is ignored.
    EXPECT_EQ(ExchangeExecModalController::MaxCount(10, line(3, -1), left(0)), 3);
    EXPECT_EQ(ExchangeExecModalController::MaxCount(10, line(3, 5), left(2)), 2);
    // A limit of 0 is not unlimited: the 2 still available hold the count below the 3 that the
    // coupons would pay for.
    EXPECT_EQ(ExchangeExecModalController::MaxCount(10, line(3, 0), left(2)), 2);
    // The coupons would pay for 1000, but one exchange is capped at 100.
    EXPECT_EQ(ExchangeExecModalController::MaxCount(1000, line(1, -1), left(0)), 100);
    EXPECT_EQ(ExchangeExecModalController::MaxCount(50, line(5, 1, "letter_1"), left(1)), 1);
    // A price of 0 yields 0 and is not used as a divisor.
    EXPECT_EQ(ExchangeExecModalController::MaxCount(50, line(0, -1), left(0)), 0);
    // An unknown coupon balance offers nothing, just like an empty one.
    EXPECT_EQ(ExchangeExecModalController::MaxCount(std::nullopt, line(1, -1), left(0)), 0);
}

TEST(ExchangeRulesTest, SoldOutLinesGoLastAndEachGroupKeepsTheMastersOrder)
{
    App::Common::Api::ExchangeMst::ExchangeInfo exchange;
    for (const auto& [code, order] : {std::pair{"a", 3}, {"b", 1}, {"c", 2}, {"d", 1}})
        exchange.exchange_item_list.push_back({.exchange_item_cd = code, .order_no = order});
    // Lines "b" and "d" have nothing left and go behind "a" and "c" despite their lower order
    // numbers. Both have number 1, so they keep the order in which they stand here.
    const std::vector<PlayerLine> lines{{.exchange_item_cd = "a", .available_count = 1},
                                        {.exchange_item_cd = "b", .available_count = 0},
                                        {.exchange_item_cd = "c", .available_count = 2},
                                        {.exchange_item_cd = "d", .available_count = 0}};
    std::vector<std::string> codes;
    for (const PlayerLine& line : ExchangeItemShopListViewController::Ordered(lines, exchange))
        codes.push_back(line.exchange_item_cd);
    EXPECT_EQ(codes, (std::vector<std::string>{"c", "a", "b", "d"}));
}

namespace
{

struct ExchangeThumbnailTest : EngineTest
{
    // No package is loaded.
    ExchangeThumbnailTest() { App::Common::Manager::PackageDataManager::InstallBindings(); }
};

}

/// A line is set up also when its picture cannot be had, so that it can still be exchanged.
TEST_F(ExchangeThumbnailTest, ALineWithoutAPictureIsStillSetUp)
{
    using App::Exchange::RewardKind;
    using App::Exchange::RewardPicture;
    for (const RewardPicture& picture : {RewardPicture{RewardKind::Item, ""}, RewardPicture{RewardKind::Card, "c1"},
                                         RewardPicture{RewardKind::Still, "still_1"}})
    {
        // Counted because the expectation inside the callback would go unnoticed if the callback
        // did not run at all.
        int deliveries = 0;
        // The callback holds a reference to deliveries, so the load has to finish within this pass
        // of the loop. It must deliver exactly once, with a null texture, rather than stay silent
        // when there is no picture.
        RunToEnd(App::Exchange::LoadRewardThumbnail(picture, [&deliveries](App::TexturePtr texture) {
            ++deliveries;
            EXPECT_FALSE(texture);
        }));
        EXPECT_EQ(deliveries, 1) << picture.name;
    }
}

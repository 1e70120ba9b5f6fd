/*
 * Checks two calculations for using items: how many of an item may be offered, and what a speed-up
 * does to a waiting time and its ticket count. CountCap is given an item, a user and a remaining
 * wait, while SpeedUpPreview is built from the wait, the tickets, the item's effect and the length
 * of a full wait.
 */
#include "App/CommonUI/UseItemModal/ItemUseRules.h"
#include "App/CommonUI/UseItemModal/SpeedUpPreview.h"
#include "Support/ThemeTest.h"

using namespace App;
using namespace App::CommonUI::UseItemModal;

namespace
{

using ItemUseRules = ThemeTest;

constexpr int MostLove = 10;

TEST_F(ItemUseRules, NoMoreAreOfferedThanHaveAnEffect)
{
    // Love a lacks 8 of MostLove and love b lacks 4. With an effect of 2 that makes caps of 4 and
    // 2.
    const ItemUser user{{.stamina_point = 950, .love_p_a = 2, .love_p_b = 6}, {}, MostLove};
    const struct
    {
        const char* category;
        // A speed-up of 600 on a wait of 1300 is rounded up to 3, since two would leave 100. The
        // last case stops at the 8 items held, below the use limit of 10. An effect of 0 gives 0.
        int effect, cap;
    } cases[] = {
        {"nml_stamina_p_001", 30, 1},   {"nml_stamina_p_001", 0, 0},       {"nml_love_p_001", 2, 4},
        {"nml_love_p_003", 2, 2},       {"nml_party_stamina_p_001", 5, 0}, {"nml_story_ticket_speedup", -600, 3},
        {"nml_minigame_p_001", 100, 8},
    };
    for (const auto& [category, effect, cap] : cases)
        EXPECT_EQ(CountCap({{.category_cd = category, .item_effect = effect, .use_limit = 10}, {.item_count = 8}}, user,
                           1300),
                  cap)
            << category;
}

TEST(SpeedUpPreviewTest, APointIsGainedWhenTheWaitRunsOut)
{
    const auto after = [](const SpeedUpPreview& preview) {
        return std::pair(preview.afterCoolTime, preview.afterTicket);
    };
    EXPECT_EQ(after({700, 2, -600, 1000}), std::pair(100, 2));
    // 500 less 600 is -100, so a ticket is gained and 1000 is added for the next wait, which
    // leaves 900. With the fifth ticket no new wait begins, and the time is 0.
    EXPECT_EQ(after({500, 2, -600, 1000}), std::pair(900, 3));
    EXPECT_EQ(after({500, 4, -600, 1000}), std::pair(0, 5));
}

TEST(SpeedUpPreviewTest, AWaitThatEndsByItselfCountsOnceAndStartsAgain)
{
    SpeedUpPreview preview(1, 2, -600, 1000);
    EXPECT_FALSE(preview.Follow(1));
    EXPECT_FALSE(preview.Follow(0));
    // A wait of 0 has not run out yet; -1 has. The new wait starts from the overrun, -1 + 1000 =
    // 999.
    EXPECT_EQ(preview.Follow(-1), 999);
    EXPECT_EQ(preview.beforeTicket, 3);

    // An overrun longer than a period skips the whole periods: -1500 + 2000 = 500. A period of 0
    // leaves the time as it is.
    EXPECT_EQ(SpeedUpPreview(-1500, 0, -600, 1000).Follow(-1500), 500);
    EXPECT_EQ(SpeedUpPreview(-5, 0, -600, /*periodSeconds=*/0).Follow(-5), -5);
}

TEST(SpeedUpPreviewTest, WaitsAtTheEndsOfTheirRangeDoNotWrapRound)
{
    constexpr int Least = std::numeric_limits<int>::min(), Most = std::numeric_limits<int>::max();
    const SpeedUpPreview overdue(Least + 1, 2, -600, 1000);
    EXPECT_TRUE(overdue.GainsPoint());
    // Taking 600 from Least + 1 would leave the range of int, so the result stops at Least before
    // the period is added.
    EXPECT_EQ(overdue.afterCoolTime, Least + 1000);
    // Least is -2147483648. Its remainder by 1000 is -648, and 1000 more makes 352.
    EXPECT_EQ(SpeedUpPreview(Least, 0, -600, 1000).Follow(Least), 352);
    EXPECT_EQ(SpeedUpPreview(Most, 2, Least, Most).afterCoolTime, Most - 1);
    EXPECT_EQ(SpeedUpPreview(0, Most, -600, 1000).afterTicket, Most);
}

}

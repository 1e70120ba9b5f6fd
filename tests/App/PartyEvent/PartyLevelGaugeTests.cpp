/*
 * Checks how party points become a level, the points still required and a bar fill, and how the
 * gauge animates a gain. The first test calls the pure calculation directly, while the second
 * steps a shown gauge until its end callback fires and collects each number it draws.
 */
#include "App/PartyEvent/PartyLevelGauge.h"
#include "Support/ThemeTest.h"
#include "Vestra/CommonUI/CommonText.h"

#include <gtest/gtest.h>

using App::PartyEvent::PartyLevelGauge;
using App::PartyEvent::PartyLevelState;

namespace
{

TEST(PartyLevelGauge, PointsFallBetweenTwoLevels)
{
    App::Common::Api::PartyMst::PartyEvent event;
    event.level_list = {{.party_level = 2, .required_party_point = 100},
                        {.party_level = 3, .required_party_point = 300}};
    // Required points and fill are measured inside the current level: 200 points lie between 100
    // and 300, so 100 are missing and the fill is 100 / 200 = 0.5. From 300 on, nothing is
    // required and the fill is 0.
    const struct
    {
        int points, level, required;
        float fill;
        bool isTop;
    } cases[] = {
        {0, 1, 100, 0, false},      {50, 1, 50, 0.5f, false}, {100, 2, 200, 0, false},
        {200, 2, 100, 0.5f, false}, {300, 3, 0, 0, true},     {9999, 3, 0, 0, true},
    };
    for (const auto& [points, level, required, fill, isTop] : cases)
    {
        const PartyLevelState state = PartyLevelState::Of(event, points);
        EXPECT_EQ(state.level, level) << points;
        EXPECT_EQ(state.required, required) << points;
        EXPECT_FLOAT_EQ(state.fill, fill) << points;
        EXPECT_EQ(state.isTopLevel, isTop) << points;
    }
}

struct PartyLevelGaugeAnimation : ThemeTest
{
    Engine::Ref<PartyLevelGauge> gauge = Show(PartyLevelGauge::Make())->GetComponentInChildren<PartyLevelGauge>();
};

TEST_F(PartyLevelGaugeAnimation, CountsEveryWholePointUpToTheTotal)
{
    App::Common::Api::PartyMst::PartyEvent event;
    event.level_list = {{.party_level = 2, .required_party_point = 100},
                        {.party_level = 3, .required_party_point = 30'000'000}};
    // Beyond what a float holds exactly: counting in floats would end a point off.
    const int total = 16'777'219;
    std::vector<int> drawn;
    bool ended = false;
    gauge->SetLevelGaugeAnimation(event, total, 5, [&] { ended = true; });
    ASSERT_TRUE(StepUntil([&] {
        // The label holds the points missing to 30,000,000, so subtracting it gives the points
        // drawn. Empty text is skipped because std::stoi throws on it.
        if (const std::string& required = gauge->requiredText->GetText(); !required.empty())
            drawn.push_back(30'000'000 - std::stoi(required));
        return ended;
    }));
    EXPECT_EQ(drawn.back(), total);
    EXPECT_TRUE(std::ranges::is_sorted(drawn));
    EXPECT_GE(drawn.front(), total - 5);
}

}

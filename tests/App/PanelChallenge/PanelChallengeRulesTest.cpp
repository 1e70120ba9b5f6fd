/*
 * Checks which challenge boards are listed, which scene a panel may lead to and how a present is
 * named. Times, parameters and counts are chosen at the edges where each answer changes.
 */
#include "App/PanelChallenge/PanelChallengeModalController.h"
#include "App/PanelChallenge/PanelChallengeSceneController.h"
#include "Support/ThemeTest.h"

using namespace App;
using namespace App::PanelChallenge;
using testing::ElementsAre;

namespace
{

using PanelChallengeRules = ThemeTest;

std::vector<std::string> Codes(const std::vector<Board>& boards)
{
    std::vector<std::string> codes;
    for (const Board& board : boards)
        codes.push_back(board.panelmission_cd);
    return codes;
}

}

TEST_F(PanelChallengeRules, RunningEventBoardsComeLatestFirstWithBothEndsCounted)
{
    Api::PanelChallengeMst master;
    // At second 100, "early" is in its last second and "late" in its first, so both run, while
    // "soon" is one second away. The later start is listed first. Normal boards carry no times and
    // are picked by type.
    master.panelmission_mst_list = {{.panelmission_cd = "n", .type = "nml"},
                                    {.panelmission_cd = "early", .type = "evt", .start = 50, .end = 100},
                                    {.panelmission_cd = "late", .type = "evt", .start = 100, .end = 200},
                                    {.panelmission_cd = "soon", .type = "evt", .start = 101, .end = 300}};
    EXPECT_THAT(Codes(EventBoards(master, 100)), ElementsAre("late", "early"));
    EXPECT_THAT(Codes(NormalBoards(master)), ElementsAre("n"));
}

TEST_F(PanelChallengeRules, APanelLeadsOnlyToAListedOrRegisteredScene)
{
    using Scene = Api::PanelChallengeMst::Scene;
    Scene withParams{.scene_name = "GachaScene"};
    withParams.scene_params = Api::ActionParameter::Params{.param_exists = 1};
    Scene otherWithParams{.scene_name = "ItemBoxScene"};
    otherWithParams.scene_params = Api::ActionParameter::Params{.param_exists = 1};
    // With parameters the gacha scene is accepted but the item box is not. Without them,
    // StoryScene is accepted, while "None" and an unknown name lead nowhere.
    const std::pair<Scene, std::optional<std::string>> cases[] = {
        {withParams, "GachaScene"},
        {otherWithParams, std::nullopt},
        {{.scene_name = "None"}, std::nullopt},
        {{.scene_name = "StoryScene"}, "StoryScene"},
        {{.scene_name = "NoSuchScene"}, std::nullopt},
    };
    for (const auto& [target, expected] : cases)
        EXPECT_EQ(JumpSceneOf(target), expected) << target.scene_name;
    // A count of 0 shows the bare name. Otherwise the localized times sign and the count follow
    // it.
    EXPECT_EQ(PresentName("金幣", 0), "金幣");
    EXPECT_EQ(PresentName("金幣", 500), "金幣" + LanguageManager::Instance().LocalizeText("TIMES_STRING") + "500");
}

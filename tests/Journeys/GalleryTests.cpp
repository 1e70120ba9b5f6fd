#include "App/Common/Const/SceneConst.h"
#include "Engine/Scene/Scenes.h"
#include "Journeys/Journey.h"
#include "tools/playtest/Samples.h"

using namespace Playtest;

namespace
{

std::vector<std::string> SampleNames()
{
    std::vector<std::string> names;
    for (const auto& [name, sample] : AllSamples())
        names.push_back(name);
    return names;
}

struct Gallery : Journey, testing::WithParamInterface<std::string>
{
};

TEST_P(Gallery, ShowsWithoutErrors)
{
    AllSamples().at(GetParam()).Show(player);
    player.Screenshot();
}

INSTANTIATE_TEST_SUITE_P(Samples, Gallery, testing::ValuesIn(SampleNames()));

/// The monkey enters these scenes after a relaunch, when a fault may refuse the event that their entry makes current
/// first: the event's notice must stay, and the scene, which would ask for no event at all, must not open.
struct EventSceneEntry : Journey, testing::WithParamInterface<std::string>
{
};

TEST_P(EventSceneEntry, RefusedLeavesTheNotice)
{
    for (const char* line : {"API Call Error", "not error recovery", "想定外のエラー"})
        player.AllowError(line);
    player.LogIn();
    server.World().Fail("user/status", "9999");
    EntryOf(GetParam())();
    player.UntilText("9999");
    player.Wait(2);
    EXPECT_NE(View::Scene(), GetParam());
    EXPECT_THAT(player.LogLines(), testing::Not(testing::Contains(testing::HasSubstr("3101"))));
}

namespace Name = App::SceneConst::Name;
INSTANTIATE_TEST_SUITE_P(Samples, EventSceneEntry,
                         testing::Values(Name::CollectEventCollectItemHistoryScene, Name::CollectEventRankingScene,
                                         Name::CollectEventVoteRankingScene, Name::ScenarioEventRankingScene));

TEST_F(Journey, EveryRegisteredSceneIsInTheGallery)
{
    EXPECT_THAT(SampleNames(), testing::IsSupersetOf(Service<Scenes>().RegisteredNames()));
}

}

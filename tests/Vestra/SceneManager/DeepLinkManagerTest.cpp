#include "Vestra/SceneManager/DeepLinkManager.h"

#include "Platform/Desktop/DesktopActivity.h"
#include "Support/PlatformTest.h"

namespace Vestra::SceneManager
{

using testing::ElementsAre;
using DeepLinkManagerTest = PlatformTest;

namespace
{

struct RecordedActions : IDeepLinkActions
{
    void Run(const std::string& name, const JsonObject& params, Ref<Component>) override
    {
        runs.push_back(name + WriteJson(params));
    }

    std::vector<std::string> runs;
};

}

TEST_F(DeepLinkManagerTest, NewestValidLinkWaitsUntilLinksAreEnabled)
{
    Platform::Desktop::Install({.launchLink = "game://open?scene_name=itembox"});
    auto& actions = runtime->container.Emplace<IDeepLinkActions, RecordedActions>();
    auto& links = DeepLinkManager::InstallBindings();
    auto& activity = Resolve<Platform::Desktop::DesktopActivity>();
    EXPECT_EQ(links.PendingDeepLinkData()->SceneName(), "itembox");

    activity.OpenLink("game://open?scene_name=gacha&scene_params=%7B%5C%22tab%5C%22%3A%202%7D");
    activity.OpenLink("not a link");
    Step();
    EXPECT_TRUE(actions.runs.empty());

    links.EnableDeepLink();
    activity.OpenLink("game://open?visible=1");
    activity.OpenLink("game://open?scene_name=news&scene_params={broken");
    Step();
    EXPECT_THAT(actions.runs, ElementsAre(R"(gacha{"tab":2})", "news{}"));
    EXPECT_FALSE(links.PendingDeepLinkData());
}

TEST_F(DeepLinkManagerTest, QueryRules)
{
    EXPECT_EQ(DeepLinkManager::ParseQuery("?a=1&&a=2&flag&=x&b=c+d%20e=f"),
              (QueryMap{{"a", "2"}, {"flag", ""}, {"b", "c d e=f"}}));
}

}

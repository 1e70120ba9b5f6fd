#include "App/Boot/Boot.h"

#include "Engine/Scene/Scenes.h"
#include "Platform/Desktop/DesktopActivity.h"
#include "Support/EngineTest.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/SceneManager/DeepLinkManager.h"

namespace App::Boot
{

using testing::ElementsAre;
using testing::Field;
using BootTest = EngineTest;

TEST_F(BootTest, EndsOnTheTitleOverTheCommonScene)
{
    Start({.deepLink = "game://open?scene_name=gacha"});
    for (const char* name : {"CommonScene", "TitleScene"})
        Service<Scenes>().Register(name, [] { return SceneObject::Make(); });
    Step(10);

    EXPECT_THAT(Service<Scenes>().LoadedNames(), ElementsAre("CommonScene", "TitleScene"));
    const auto named = [](const char* name) { return Field(&AppSceneManager::Argument::sceneName, name); };
    EXPECT_THAT(Resolve<AppSceneManager>().History(), ElementsAre(named("BootScene"), named("TitleScene")));
    EXPECT_TRUE(Resolve<Vestra::SceneManager::DeepLinkManager>().PendingDeepLinkData());
    EXPECT_EQ(Resolve<Platform::Desktop::DesktopActivity>().cutoutMode, Platform::CutoutMode::Never);
}

}

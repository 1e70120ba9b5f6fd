/*
 * Checks that opening a scene covers the screen before loading it, and that an unknown scene is
 * refused with a notice. The fixture is itself the notice receiver.
 */
#include "App/Navigation/Navigation.h"

#include "Engine/Scene/Scenes.h"
#include "Support/FakeCommonUI.h"
#include "Support/PlatformTest.h"

namespace App::Navigation
{

class NavigationTest : public PlatformTest, public INotice
{
protected:
    NavigationTest()
    {
        runtime->container.Bind<Vestra::CommonUI::ICommonUIManager>(&ui);
        // Points at the fixture without owning it, so the container will not delete it.
        runtime->container.Bind<INotice>(std::shared_ptr<INotice>(std::shared_ptr<void>(), this));
    }

    void ShowNotice(const std::string& text) override { notices.push_back(text); }

    FakeCommonUI ui;
    std::vector<std::string> notices;
};

TEST_F(NavigationTest, SceneIsAddedOnceTheScreenIsCovered)
{
    Service<Scenes>().Register("Shop", [] { return SceneObject::Make(); });
    EXPECT_TRUE(Open("Shop", {.argument = 7}));
    Step(5);
    EXPECT_FALSE(ui.isInput);
    EXPECT_FALSE(Service<Scenes>().IsLoaded("Shop"));

    // The fake does not finish the fade by itself; the scene loads after this call.
    ui.fadedOut();
    Step(5);
    EXPECT_EQ(*AppSceneManager::Instance().GetCurrentSceneHistory()->param.As<int>(), 7);
}

TEST_F(NavigationTest, UnregisteredSceneIsRefusedBeforeTheFade)
{
    ui.InputNG();
    EXPECT_FALSE(Open("Nowhere"));
    EXPECT_FALSE(ui.fadedOut);
    // A refused Open also releases input that was blocked beforehand.
    EXPECT_TRUE(ui.isInput);
    EXPECT_EQ(notices.size(), 1u);
}

}

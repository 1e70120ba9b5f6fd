#include "Vestra/SceneManager/AppSceneManager.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Screen.h"
#include "Support/PlatformTest.h"

namespace Vestra::SceneManager
{

using testing::ElementsAre;

namespace
{

/// Behaves as every screen does: it unloads the others, then reads its argument.
struct ScreenController : Component
{
    void OnStart() override { StartRoutine(Initialize()); }

    Routine Initialize()
    {
        co_await sceneManager->UnloadScenesAsyncCoroutine();
        argument = sceneManager->GetArgumentOrDefault<int>();
    }

    Routine Save()
    {
        co_await Seconds(1);
        ++*saves;
    }

    Inject<AppSceneManager> sceneManager;
    int argument = -1;
    int* saves = nullptr;
};

}

class AppSceneManagerTest : public PlatformTest
{
protected:
    AppSceneManagerTest()
    {
        Service<Scenes>().Register("Common", [] { return SceneObject::Make(); });
        for (const char* name : {"A", "B", "C"})
        {
            Service<Scenes>().Register(name, [] {
                SceneObjectPtr root = SceneObject::Make();
                root->AddComponent<ScreenController>();
                return root;
            });
        }
        manager.LoadScene("Common", false, {}, ResidentOrder::Common, true);
        Open("A", 1);
    }

    void Open(const char* name, int argument, bool isAddScene = true)
    {
        manager.AdditiveScene(name, isAddScene, argument);
        Step(10);
    }

    static ScreenController& Shown()
    {
        return *Service<Scenes>().Find(Service<Scenes>().ActiveName())->GetComponentInChildren<ScreenController>();
    }
    static std::vector<std::string> Loaded() { return Service<Scenes>().LoadedNames(); }

    std::string History() const
    {
        std::string names;
        for (const auto& entry : manager.History())
            names += entry.sceneName;
        return names;
    }

    AppSceneManager& manager = AppSceneManager::InstallBindings();
};

TEST_F(AppSceneManagerTest, ScreensReplaceEachOtherAndComeBackWithTheirArguments)
{
    manager.SetNeverSleepMode(true);
    Open("B", 2);
    EXPECT_THAT(Loaded(), ElementsAre("Common", "B"));
    EXPECT_EQ(Shown().argument, 2);
    EXPECT_FALSE(manager.GetArgument<float>());
    EXPECT_EQ(Service<Screen>().sleepTimeout, 40);

    Open("C", 3, false);
    EXPECT_EQ(History(), "AB");
    for (const auto& [history, argument] : {std::pair("AB", 2), std::pair("A", 1)})
    {
        EXPECT_TRUE(manager.LoadPreviousScene());
        Step(10);
        EXPECT_EQ(History(), history);
        EXPECT_EQ(Shown().argument, argument);
    }
    EXPECT_FALSE(manager.LoadPreviousScene());
    EXPECT_EQ(History(), "A");
}

TEST_F(AppSceneManagerTest, ASceneIsNeverThereTwice)
{
    Open("A", 5);
    EXPECT_EQ(Shown().argument, 5);

    manager.AdditiveScene("B", true, 6);
    Open("B", 7);
    EXPECT_THAT(Loaded(), ElementsAre("Common", "B"));
    EXPECT_EQ(Shown().argument, 7);
    EXPECT_EQ(History(), "AB");
}

TEST_F(AppSceneManagerTest, UnknownSceneChangesNothing)
{
    ExpectError("Nowhere");
    Open("Nowhere", 9);
    EXPECT_EQ(History(), "A");
    EXPECT_EQ(*manager.GetArgument<int>(), 1);
}

TEST_F(AppSceneManagerTest, LoadStartRoutineDelaysOneLoad)
{
    int saves = 0;
    Shown().saves = &saves;
    manager.SetLoadStartCoroutine(&Shown(), &ScreenController::Save);
    Open("B", 2);
    EXPECT_THAT(Loaded(), ElementsAre("Common", "A"));
    StepSeconds(1);
    Open("C", 3);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(History(), "ABC");
}

TEST_F(AppSceneManagerTest, LaterLoadTakesThePlaceOfOneThatIsStillWaiting)
{
    int saves = 0;
    Shown().saves = &saves;
    manager.SetLoadStartCoroutine(&Shown(), &ScreenController::Save);
    Open("B", 2);
    Open("C", 3);
    StepSeconds(2);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(History(), "AC");
}

TEST_F(AppSceneManagerTest, HistoryPruning)
{
    for (const char* name : {"B", "A", "C", "A"})
        manager.SetSceneHistory(name);
    manager.DeleteSceneHistory("A", false);
    EXPECT_EQ(History(), "BACA");
    manager.DeleteSceneHistory("A", true);
    manager.ReplaceLastScene("D");
    EXPECT_EQ(History(), "BD");
    manager.ClearSceneHistoryExceptLast();
    EXPECT_EQ(History(), "D");
    EXPECT_FALSE(manager.GetLastSceneHistory());
}

}

/*
 * Loads scenes by name and steps frames to check when their components start, what a replacing
 * load removes and how an unknown name ends. Scenes A, B and C share one factory, whose root
 * copies the service string when it starts.
 */
#include "Engine/Scene/Scenes.h"
#include "Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace
{

struct ReadsArgument : Component
{
    void OnStart() override { seen = Service<std::string>(); }

    std::string seen;
};

Routine LoadThenSetArgument()
{
    co_await Service<Scenes>().LoadAdditive("B");
    // This runs after the awaited load, so the scene's OnStart sees the value only if the
    // coroutine resumes before the new components start.
    Service<std::string>() = "argument";
}

struct ScenesTest : EngineTest
{
    ScenesTest()
    {
        for (const char* name : {"A", "B", "C"})
        {
            scenes.Register(name, [] {
                const SceneObjectPtr root = SceneObject::Make();
                root->AddComponent<ReadsArgument>();
                return root;
            });
        }
    }

    Scenes& scenes = Service<Scenes>();
};

TEST_F(ScenesTest, TheLoaderResumesBeforeTheNewSceneStarts)
{
    RunToEnd(LoadThenSetArgument());
    EXPECT_EQ(scenes.Find("B")->GetComponentInChildren<ReadsArgument>()->seen, "argument");
}

TEST_F(ScenesTest, ASceneAddedInTheFrameOfAReplacingLoadSurvivesItAndSoDoManagers)
{
    scenes.LoadAdditive("A");
    Step();
    const Ref<SceneObject> manager = AddLasting(SceneObject::Make("Manager"));
    const Ref<SceneObject> loose = SceneObject::Create("Loose");
    runtime->Post([&] {
        // B replaces while C is added in the same callback, so C must outlive the clearing that
        // takes A and the loose object.
        scenes.LoadReplacing("B");
        scenes.LoadAdditive("C");
    });
    Step(2);
    EXPECT_THAT(scenes.LoadedNames(), ElementsAre("B", "C"));
    EXPECT_TRUE(manager);
    EXPECT_FALSE(loose);
}

TEST_F(ScenesTest, AnUnknownSceneIsLoggedAndTheLoadStillEnds)
{
    const Completion load = scenes.LoadAdditive("Nowhere");
    ExpectError("Nowhere");
    Step();
    EXPECT_TRUE(load.IsDone());
}

}

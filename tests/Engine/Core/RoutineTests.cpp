/*
 * Checks in which frame a routine resumes after a wait, and what ends it early. Host supplies
 * member coroutines that report through pointers to locals of the test, so those locals must
 * outlive the routine. The tests start them on the host, or on the runtime, advance frames with
 * Step and then read the locals.
 */
#include "Engine/Core/Tween.h"
#include "Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace
{

using Frames = std::vector<std::int64_t>;

Routine Instant()
{
    co_return;
}

Routine Sleep(double seconds)
{
    co_await Seconds(seconds);
}

Routine Fail()
{
    co_await NextFrame();
    throw std::runtime_error("boom");
}

struct Host : Component
{
    Routine WalkTheWaits(Frames* frames)
    {
        const auto note = [frames] { frames->push_back(Time::Frame()); };
        note();
        co_await Instant();
        note();
        co_await Seconds(0);
        note();
        co_await Sleep(0.1);
        note();
        co_await EndOfFrame();
        note();
        const RoutineHandle other = StartRoutine(Sleep(0.1));
        co_await other;
        note();
        co_await other;
        note();
        co_await Until([] { return Time::Frame() == 12; });
        note();
        co_await Tweens::DelayedCall(this, 0.1f, nullptr);
        note();
    }

    Routine HideSelf(int* steps)
    {
        // Runs even when the routine is cut off at its wait: one step plus 10 gives 11, where a
        // resumed routine would reach 12.
        const ScopeExit onExit([steps] { *steps += 10; });
        SetActive(false);
        ++*steps;
        co_await NextFrame();
        ++*steps;
    }

    Routine ReadLater(std::string* result)
    {
        co_await Sleep(0.1);
        *result = text;
    }

    Routine AwaitFailure(bool* wentOn)
    {
        co_await Fail();
        *wentOn = true;
    }

    std::string text = "a text long enough to live on the heap";
};

struct RoutineTest : EngineTest
{
    Ref<Host> host = SceneObject::Create("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, EachWaitResumesInItsFrame)
{
    Frames frames;
    host->StartRoutine(host->WalkTheWaits(&frames));
    Step(20);
    // Awaiting a routine that ends at once, or has already ended, still costs a frame: 0 to 1
    // after Instant, 8 to 9 at the second wait on the same handle. A wait of 0.1 seconds takes
    // three frames, as from 2 to 5, while EndOfFrame stays within frame 5.
    EXPECT_THAT(frames, ElementsAre(0, 1, 2, 5, 5, 8, 9, 12, 15));
}

TEST_F(RoutineTest, DeactivatingTheHostFromInsideEndsItAtTheNextWaitForGood)
{
    int steps = 0;
    const RoutineHandle handle = host->StartRoutine(host->HideSelf(&steps));
    host->SetActive(true);
    Step(3);
    EXPECT_EQ(steps, 11);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AMemberRoutineKeepsItsObjectsMemoryOnAnotherHost)
{
    std::string result;
    runtime->StartRoutine(host->ReadLater(&result));
    DestroyImmediate(host->Owner());
    Step(5);
    EXPECT_THAT(result, testing::StartsWith("a text"));
}

TEST_F(RoutineTest, AFailureEndsTheCallersAndIsLogged)
{
    bool wentOn = false;
    const Action start = Bind(host, &Host::AwaitFailure, &wentOn);
    start();
    // Fail waits a frame before it throws, so an expectation set after the start is still in time.
    ExpectError("boom");
    Step(3);
    EXPECT_FALSE(wentOn);
}

}

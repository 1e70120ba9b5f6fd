/*
 * Runs tweens, sequences and streams on a test engine that moves by whole frames, thirty to a
 * second. The object's position shows how far a tween has come, and the list of seen values shows
 * which callbacks ran and in what order. Subscriptions and tweens are tied to the object, so
 * destroying it has to end them.
 */
#include "Engine/Core/Stream.h"
#include "Engine/Core/Tween.h"
#include "Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace
{

struct MotionTest : EngineTest
{
    float X() const { return object->LocalPosition().x; }

    Ref<SceneObject> object = SceneObject::Create("object");
    std::vector<int> seen;
};

TEST_F(MotionTest, ATweenEasesOutByDefaultAndEndsWithItsOwner)
{
    const Tween tween = Tweens::MoveX(object, 100, 1).OnComplete([] { FAIL(); });
    Step(15);
    // Half way through, a quadratic ease out stands at 1 - 0.5 * 0.5 = 0.75 of the way; a linear
    // one would be at 50.
    EXPECT_NEAR(X(), 75, 0.01);
    Destroy(object);
    // Goes past the second at which the tween would have completed, so a surviving one would reach
    // the FAIL.
    Step(30);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(MotionTest, ASequenceRunsInOrderAndEachStepStartsFromTheLast)
{
    Tweens::Sequence(object)
        .Append(Tweens::MoveX(object, 100, 1))
        .Join(Tweens::Scale(object, Vec3(2), 0.5f))
        .AppendCallback([&] { seen.push_back(static_cast<int>(X())); })
        .AppendInterval(1)
        .Append(Tweens::MoveX(object, 200, 1).SetEase(Ease::Linear))
        .OnComplete([&] { seen.push_back(static_cast<int>(X())); });
    // 75 frames are 2.5 seconds: one for the first move, one for the interval and half of the last
    // move. That move must take its start when its turn comes; started from the original 0, it
    // would stand at 100 and not at 150.
    Step(75);
    EXPECT_NEAR(X(), 150, 0.01);
    EXPECT_EQ(object->LocalScale().x, 2);
    Step(30);
    EXPECT_THAT(seen, ElementsAre(100, 200));
}

TEST_F(MotionTest, CompletingAtOnceSkipsInnerCallbacks)
{
    const Tween sequence = Tweens::Sequence(object)
                               .Append(Tweens::MoveX(object, 100, 1))
                               .AppendCallback([&] { seen.push_back(1); })
                               .OnComplete([&] { seen.push_back(2); });
    // Moves to the end state and runs only the sequence's own OnComplete. The steps after it show
    // that nothing is played again.
    sequence.Complete();
    Step(40);
    EXPECT_EQ(X(), 100);
    EXPECT_THAT(seen, ElementsAre(2));
}

TEST_F(MotionTest, LoopsRestartOrTurnBack)
{
    Tweens::MoveX(object, 90, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Yoyo);
    Tweens::Sequence(object).AppendCallback([&] { seen.push_back(0); }).AppendInterval(0.5f).SetLoops(2);
    // After 30 frames the move turns at 90 and comes back 3 a frame, so 10 more frames give 60.
    // The sequence of half a second has finished its two rounds by then.
    Step(40);
    EXPECT_NEAR(X(), 60, 0.01);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(MotionTest, WatchesAndPropertiesGiveTheCurrentValueFirstThenChanges)
{
    int value = 1;
    ReactiveProperty<int> property(10);
    Watch([&] { return value; }).Subscribe(object, [&](int v) { seen.push_back(v); });
    property.Subscribe(object, [&](int v) { seen.push_back(v); });
    property.Set(10);
    property.Set(11);
    // Noticed only when frames run, so the 2 comes after the property's 11, which was delivered
    // inside Set. Setting 10 again reports nothing.
    value = 2;
    Step(2);
    DestroyImmediate(object);
    property.Set(12);
    EXPECT_THAT(seen, ElementsAre(1, 10, 11, 2));
}

TEST_F(MotionTest, OperatorsThinAStreamOut)
{
    const auto note = [&] { seen.push_back(static_cast<int>(Time::Frame())); };
    // 0.1 seconds are three frames, so frames 1, 4 and 7 pass the throttle; 10 is then stopped by
    // the condition.
    EveryFrame().ThrottleFirst(0.1).Where([] { return Time::Frame() < 9; }).Subscribe(object, note);
    EveryFrame().Where([] { return Time::Frame() >= 20; }).First().Subscribe(object, note);
    Step(30);
    EXPECT_THAT(seen, ElementsAre(1, 4, 7, 20));
}

// A watch gives its first value and its changes through two copies of its sink; the state behind them is one.
TEST_F(MotionTest, AnOperatorKeepsOneStateAcrossTheFirstValueAndTheChanges)
{
    int value = 1;
    std::vector<int> counts;
    // Skips the first value, 1. With a separate count for the changes, the 2 would be skipped as
    // well and only 3 seen.
    Watch([&] { return value; }).Skip(1).Subscribe(object, [&](int v) { seen.push_back(v); });
    Watch([&] { return value; }).Subscribe(object, [&counts, count = 0](int) mutable { counts.push_back(++count); });
    for (const int next : {2, 3})
    {
        value = next;
        // A frame has to pass between the two values, or the watch would see only the last one.
        Step(1);
    }
    EXPECT_THAT(seen, ElementsAre(2, 3));
    EXPECT_THAT(counts, ElementsAre(1, 2, 3));
}

}

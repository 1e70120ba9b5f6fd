/*
 * Drives an Animator by whole frames, thirty to a second, and checks where its clips put a child
 * object, which events reach a listener and when playing ends. The tracks find their target by the
 * name "Body", and the listener sits on the animator's own object. Times are chosen so that a
 * wrong start, a lost frame or a repeated event changes the number read.
 */
#include "Engine/Animation/Animator.h"
#include "Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace
{

// Records both ways an event can arrive: a member pointer calls PlaySound directly, while an event
// given by name comes through OnMessage as "method:argument".
struct Listener : Component
{
    void PlaySound(std::string cue) { heard.push_back(std::move(cue)); }
    void OnMessage(std::string_view method, std::string_view argument) override
    {
        heard.push_back(fmt::format("{}:{}", method, argument));
    }

    std::vector<std::string> heard;
};

struct AnimatorTest : EngineTest
{
    Ref<SceneObject> object = SceneObject::Create("object");
    Ref<SceneObject> body = SceneObject::Create("Body", object);
    Ref<Listener> listener = object->AddComponent<Listener>();
    Ref<Animator> animator = object->AddComponent<Animator>();
};

TEST_F(AnimatorTest, ATriggerPlaysAroundThePlaceOfRestAndReturnsToTheNextState)
{
    body->SetAnchoredPosition({5, 100});
    animator->Add(Clip("Idle", 1).Loop());
    animator->Add(Clip("Nod", 1).Track("Body", Property::OffsetY, {{0, 0}, {0.5f, -20}, {1, 0}}).Then("Idle"));

    animator->SetTrigger("Nod");
    Step(15);
    EXPECT_NEAR(body->AnchoredPosition().y, 80, 0.01);
    // Triggered again while the body is displaced to 80. The place of rest must still be 100; if
    // 80 were taken for it, the body would end 20 too low.
    animator->SetTrigger("Nod");
    Step(30);
    EXPECT_NEAR(body->AnchoredPosition().y, 100, 0.01);
    EXPECT_TRUE(animator->IsPlaying("Idle"));
}

Routine PlayAndWait(Ref<Animator> animator)
{
    co_await NextFrame();
    animator->Play("Empty");
    co_await NextFrame();
    // Waits until the clip is seen playing. If a clip of length 0 ended before any routine could
    // look, this wait would never finish.
    co_await Until([=] { return animator->IsPlaying(); });
    co_await While([=] { return animator->IsPlaying(); });
}

TEST_F(AnimatorTest, EvenAnEmptyClipIsSeenPlaying)
{
    animator->Add(Clip("Empty", 0));
    RunToEnd(PlayAndWait(animator));
    EXPECT_EQ(animator->CurrentState(), "Empty");
    // With a length of 0 the time cannot be found by division; a finished clip has to report 1.
    EXPECT_EQ(animator->NormalizedTime(), 1);
}

TEST_F(AnimatorTest, EventsRunOnceARoundAndASeekSkipsThem)
{
    animator->Add(Clip("Loop", 1).Event(0, "Begin", "x").Event(0.5f, &Listener::PlaySound, "2503").Loop());
    animator->Play("Loop");
    // 35 frames pass 0, 0.5 and the start of the second round, hence three entries. The seek then
    // jumps from about 0.17 to 0.9 over the event at 0.5, which must not sound.
    Step(35);
    animator->Seek(0.9f);
    Step();
    EXPECT_THAT(listener->heard, ElementsAre("Begin:x", "2503", "Begin:x"));
}

TEST_F(AnimatorTest, AClipPlayedLongAfterTheLastEndedPlaysThrough)
{
    animator->Add(Clip("Slide", 1).Track("Body", Property::X, {{0, 0}, {1, 30}}));
    animator->Play("Slide");
    Step(40);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_NEAR(body->AnchoredPosition().x, 30, 0.01);

    // From a routine as well as between frames, once a stopped animator has stood for a while.
    Step(10);
    // The clip ended 20 frames ago. Were that time counted in, 15 more frames would bring x to its
    // end at 30 instead of half way at 15.
    animator->Play("Slide");
    Step(15);
    EXPECT_NEAR(body->AnchoredPosition().x, 15, 0.01);
    Step(30);
    const Ref<Animator> played = animator;
    // The animator is a parameter and not a capture, because a coroutine copies its parameters
    // into its own frame but not the captures of its lambda.
    const auto replay = [](Ref<Animator> animator) -> Routine {
        co_await NextFrame();
        animator->Play("Slide", 0.5f);
    };
    RunToEnd(replay(played));
    // Started half way, the clip has 15 frames left.
    Step(15);
    EXPECT_NEAR(body->AnchoredPosition().x, 30, 0.01);
    EXPECT_FALSE(animator->IsPlaying());
}

}

/*
 * Tries out small widgets and animation helpers in a live scene: button groups, the clear award,
 * tweens and delayed animators. Each test shows its nodes, adds or fetches the component, and then
 * taps or steps time before it reads the state.
 */
#include "App/Common/Animation/AnimatorRunner.h"
#include "App/Common/Animation/StateAnimationDelay.h"
#include "App/Common/Animation/TweenAnimations.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "Support/ThemeTest.h"

namespace App
{

using namespace Common::Animation;
using WidgetTest = ThemeTest;

TEST_F(WidgetTest, AGroupKeepsOneButtonSelected)
{
    std::vector<Ref<CommonButton>> buttons;
    // Both chips are collected into the same list in the order they are added, so an index in the
    // group matches an index in buttons.
    const auto root = Show(Row().Add(Theme::Chip().Into(buttons), Theme::Chip().Into(buttons)));
    const auto group = root->AddComponent<ToggleButtonGroup>();
    group->Setup(buttons);
    EXPECT_EQ(group->GetSelectIndex(), -1);
    // Button 1 is tapped twice to show that a second tap does not clear it. Only a tap on the
    // other button moves the selection.
    for (const int index : {1, 1, 0})
    {
        Tap(buttons[index]->Owner());
        EXPECT_EQ(group->GetSelectIndex(), index);
        EXPECT_TRUE(buttons[index]->IsSelected());
        EXPECT_FALSE(buttons[1 - index]->IsSelected());
    }
}

TEST_F(WidgetTest, AGroupOfOneIsASwitchAndKeepsASelectionMadeBeforeItsStart)
{
    Ref<CommonButton> button;
    Ref<SceneObject> linked;
    const auto root = Show(Row(Theme::Button().Into(button), Node().Into(linked)));
    const auto group = root->AddComponent<ToggleButtonGroup>();
    group->Setup(std::vector{button});
    // Set up a second time for the same button, now with a linked object. The single tap further
    // down must still switch it just once, from on to off.
    group->Setup(std::vector<ToggleButtonGroup::GroupButtonItem>{{button, {linked}}});
    // Selected before the first frame has run. The two steps after it give the group its start,
    // which must not reset the choice.
    group->SetSelect(0);
    Step(2);
    EXPECT_TRUE(linked->IsActive());
    Tap(button->Owner());
    EXPECT_FALSE(linked->IsActive());
    EXPECT_FALSE(group->GetSelect());
}

TEST_F(WidgetTest, TheAwardFollowsTheClearCount)
{
    const auto award = Show(ClearAward())->GetComponent<ClearAwardIcon>();
    // Counts 1 and 2 share the first picture, 3 has the second, and 7 and 100 both have the third,
    // so large counts do not run past the last picture.
    for (const auto& [count, index] : {std::pair(1, 1), {2, 1}, {3, 2}, {7, 3}, {100, 3}})
    {
        award->SetClearCount(count);
        EXPECT_EQ(award->iconImage->GetSprite()->name, fmt::format("common_chara_root_{}", index));
    }
    // The icon is showing at this point, so a count of 0 has to hide it again.
    award->SetClearCount(0);
    EXPECT_FALSE(award->Owner()->IsActive());
}

TEST_F(WidgetTest, OnlyATweenWithAnEndCompletes)
{
    for (const int loops : {Tween::Forever, 1})
    {
        int completions = 0;
        // The loops and the handler are set while the node is being built, before the animation
        // has had a frame to run.
        const auto object = Show(Node().With<ScaleAnimation>([&](ScaleAnimation& animation) {
            animation.loops = loops;
            animation.onComplete.Add([&] { ++completions; });
        }));
        // After 2.5 seconds the endless tween is halfway through a loop, with a scale near 0.5,
        // while the single run has long ended at 0. The tolerance of 0.1 allows for the length of
        // a frame.
        StepSeconds(2.5f);
        EXPECT_EQ(completions, loops == 1 ? 1 : 0);
        EXPECT_NEAR(object->LocalScale().x, loops == 1 ? 0 : 0.5f, 0.1f);
    }
}

TEST_F(WidgetTest, AnimatorsWaitForTheirRunOrTheirDelay)
{
    const auto animated = [] {
        return Node().With<Animator>([](Animator& animator) { animator.Add(Clip("A", 9)).Add(Clip("B", 9)); });
    };
    // One animator sits inside another: index 0 is the outer one, index 1 the inner.
    const auto object = Show(animated().Add(animated()));
    const auto animators = object->GetComponentsInChildren<Animator>();
    const auto runner = object->AddComponent<AnimatorRunner>();
    runner->Add(object, true);
    // This run enables the outer animator and leaves the inner one waiting.
    runner->Run(false);
    EXPECT_TRUE(animators[0]->IsEnabled());
    EXPECT_FALSE(animators[1]->IsEnabled());

    const auto delay = object->AddComponent<StateAnimationDelay>();
    delay->stateDelayInfoList = {{"B", 0}};
    // Even a delay of 0 does not switch within the call. The state is still A until the next frame
    // has passed.
    delay->Play("B");
    EXPECT_EQ(animators[0]->CurrentState(), "A");
    Step();
    EXPECT_EQ(animators[0]->CurrentState(), "B");
}

}

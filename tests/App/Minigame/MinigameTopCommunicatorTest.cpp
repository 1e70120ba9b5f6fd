/*
 * Checks that animators handed to the communicator stay disabled until a run is requested, and
 * that a run reaches child nodes only when asked. A node with one animated child is scheduled once
 * and then run twice, first without and then with children.
 */
#include "App/Minigame/MinigameTopCommunicator.h"
#include "App/Common/Animation/AnimatorRunner.h"
#include "App/Common/UI/UI.h"
#include "Engine/Animation/Animator.h"
#include "Support/ThemeTest.h"

namespace App::Minigame
{
namespace
{

using MinigameTopCommunicatorTest = ThemeTest;

TEST_F(MinigameTopCommunicatorTest, ScheduledAnimationsWaitForTheRunAndChildrenOnlyWhenAsked)
{
    const auto animated = [] { return Node().With<Animator>([](Animator& animator) { animator.Add(Clip("A", 9)); }); };
    Ref<MinigameTopCommunicator> communicator;
    const auto root = Show(Node().With(communicator).With<Common::Animation::AnimatorRunner>());
    const auto scheduled = Show(animated().Add(animated()));
    const auto animators = scheduled->GetComponentsInChildren<Animator>();
    ASSERT_EQ(animators.size(), 2U);

    communicator->ScheduleStartAnimation(scheduled, true);
    EXPECT_FALSE(animators[0]->IsEnabled());
    EXPECT_FALSE(animators[1]->IsEnabled());

    // The second run still reaches the child, so a run must not make the communicator forget the
    // scheduled node.
    communicator->RunAnimator(false);
    EXPECT_TRUE(animators[0]->IsEnabled());
    EXPECT_FALSE(animators[1]->IsEnabled());
    communicator->RunAnimator(true);
    EXPECT_TRUE(animators[1]->IsEnabled());
    (void)root;
}

}
}

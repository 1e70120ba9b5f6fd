/*
 * Taps through from the buy button to the final question, which is left unanswered.
 */
#include "tools/playtest/Subscription.h"

namespace Playtest
{

void SubscribeUpToTheLastQuestion(Player& player)
{
    player.Tap("Subscribe");
    player.Until("the terms or the first confirmation",
                 [&] { return player.Sees("加入會員之前") || player.CanTap("同意"); });
    // The terms are agreed to only when they came up instead.
    if (!player.Sees("加入會員之前"))
        player.Tap("同意");
    player.UntilText("加入會員之前");
    player.Tap("Center/Positive");
    player.UntilText("確定要加入汐燈會員嗎？");
}

}

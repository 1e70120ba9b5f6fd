#include "App/Common/Const/SceneConst.h"
#include "sandbox/Handlers/Events.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Plays.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;
namespace Name = SceneConst::Name;

namespace
{

const SampleList samples{
    Shot("CollectEventNotEntry",
         [](Player& player) {
             // Out of the running collect event, which the home page tells the mini-game, the player is reminded of
             // it after a play.
             player.server.Edit([](Sandbox::Call& call) { Sandbox::LeaveCollectEvent(call); });
             player.Open(Name::MyPageScene);
             ComeHomeAgain(player);
             player.Open(Name::MinigameTopScene);
             player.Tap("OnePlay");
             PlayMinigameThrough(player, "BoxLeft");
             player.UntilText("要追蹤這位玩家嗎？");
             player.Tap("Dialog/Center/Positive");
             player.UntilText("這次遊玩也能收集活動道具。");
             player.Settle();
         }),
};

}

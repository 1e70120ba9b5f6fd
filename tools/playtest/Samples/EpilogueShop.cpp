/*
 * Lists the playtest shots of the epilogue shop. Most begin with OpenShop, tap a control and wait
 * for a text or control of the state they want before settling. The group shot navigates by
 * itself, because it needs event_4 while the plain scene sample uses event_1.
 */
#include "App/Navigation/EpilogueShop.h"
#include "App/Common/Const/SceneConst.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

constexpr auto Shop = SceneConst::Name::ScenarioEventEpilogueShopScene;

void OpenShop(Player& player)
{
    player.Open(Shop);
    // Two of the callers tap this button next, so returning before it is there would leave that
    // tap without a target.
    player.UntilControl("BuyEpilogue");
}

const SampleList samples{
    Shot("EpilogueShopGroup",
         [](Player& player) {
             player.LogIn();
             Navigation::ScenarioEventEpilogueShop::ChangeScene("event_4", EventKind::ScenarioEvent);
             player.UntilControl("BuyEpilogue");
             player.Settle();
         }),
    SceneSample(Shop, [] { Navigation::ScenarioEventEpilogueShop::ChangeScene("event_1", EventKind::ScenarioEvent); }),
    // An epilogue whose ending is not reached yet, its price locked.
    Shot("EpilogueNotReached",
         [](Player& player) {
             OpenShop(player);
             player.Tap("NextEpilogue");
             player.UntilControl("CanNotBuyEpilogue");
             player.Settle();
         }),
    Shot("EpilogueConfirm",
         [](Player& player) {
             OpenShop(player);
             player.Tap("BuyEpilogue");
             player.UntilText("購買後日談");
             player.Settle();
         }),
    Shot("EpilogueComplete",
         [](Player& player) {
             OpenShop(player);
             player.Tap("BuyEpilogue");
             player.UntilText("購買後日談");
             // The confirmation has to be up before its positive button is tapped; the wait after
             // it then tells the finished purchase from the question.
             player.Tap("Right/Positive");
             player.UntilText("購買完成");
             player.Settle();
         }),
    Shot("EpilogueSetItem",
         [](Player& player) {
             OpenShop(player);
             player.Tap("EpilogueSetItem");
             player.UntilText("附贈品");
             player.Settle();
         }),
    Shot("EpilogueAllBonus",
         [](Player& player) {
             OpenShop(player);
             player.Tap("AllEpilogueBonus");
             player.UntilText("全後日談獎勵");
             player.Settle();
         }),
};

}

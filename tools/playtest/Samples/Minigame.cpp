#include "App/Navigation/Minigame.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Minigame/MinigameHistorySceneController.h"
#include "App/Minigame/MinigameResultSceneController.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

/// From the top through one play, until the step that `until` names is on screen.
void Play(Player& player, std::string_view until)
{
    player.Open(SceneConst::Name::MinigameTopScene);
    player.Tap("OnePlay");
    player.Until(SceneConst::Name::MinigameAnimationScene);
    player.Tap("Skip");
    player.Tap("TapArea");
    if (until == "Boxes")
    {
        player.UntilControl("BoxLeft");
        player.Settle();
        return;
    }
    player.Tap("BoxCenter");
    player.Tap("Skip");
    player.Tap("TapArea");
    player.Until(SceneConst::Name::MinigameResultScene);
    player.Settle();
}

const SampleList samples{
    SceneSample(SceneConst::Name::MinigameTopScene, [] { Navigation::Minigame::ChangeScene(); }),
    SceneSample(SceneConst::Name::MinigameHistoryScene,
                [] { Minigame::MinigameHistorySceneController::ChangeScene({}, {}); }),
    Shot(SceneConst::Name::MinigameCardRentalScene,
         [](Player& player) {
             player.Open(SceneConst::Name::MinigameTopScene);
             player.Tap("SupportCard");
             player.Until(SceneConst::Name::MinigameCardRentalScene);
             player.Settle();
         }),
    Shot(SceneConst::Name::MinigameAnimationScene, [](Player& player) { Play(player, "Boxes"); }),
    Shot(SceneConst::Name::MinigameResultScene, [](Player& player) { Play(player, "Result"); }),
    Shot("MinigameBonusPopup",
         [](Player& player) {
             Play(player, "Result");
             player.UntilControl("BonusOk");
             player.Settle();
         }),
    Shot("MinigameCollectItemDetail",
         [](Player& player) {
             Play(player, "Result");
             player.Tap("BonusOk");
             player.UntilText("要追蹤這位玩家嗎？");
             player.Tap("Dialog/Center/Positive");
             const auto result = player.Find<Minigame::MinigameResultSceneController>();
             player.Until("the end of the result", [result] { return result->IsSequenceFinished(); });
             result->OnEventItemDetailButton();
             player.UntilText("收集品的明細");
             player.Settle();
         }),
};

}

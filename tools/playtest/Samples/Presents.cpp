#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/ItemBox.h"
#include "App/Navigation/PanelChallenge.h"
#include "App/Navigation/PresentBox.h"
#include "sandbox/Call.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

void OpenBox(Player& player, int tab)
{
    player.LogIn();
    Navigation::PresentBox::ChangeScene(tab);
    player.Until(SceneConst::Name::PresentBoxScene);
    player.Settle();
}

/// Taps those controls in the box, one after another.
Sample InBox(std::string name, int tab, std::vector<std::string> taps)
{
    return Shot(std::move(name), [tab, taps = std::move(taps)](Player& player) {
        OpenBox(player, tab);
        for (const std::string& control : taps)
        {
            player.Tap(control);
            player.Settle();
        }
    });
}

const SampleList samples{
    SceneSample(SceneConst::Name::PresentBoxScene, [] { Navigation::PresentBox::ChangeScene(); }),
    SceneSample(SceneConst::Name::PresentBoxHistoryScene, [] { Navigation::PresentBoxHistory::ChangeScene(0); }),
    InBox("PresentCards", 1, {}),
    InBox("PresentAvatarsLimited", 2, {"FilterLimited"}),
    InBox("PresentReceiptDialog", 1, {"Present"}),
    InBox("PresentReceiptAllDialog", 0, {"ReceiveAll"}),
    InBox("PresentReceived", 0, {"Present", "Right/Positive"}),
    InBox("PresentCardSynthesis", 1, {"ReceiveAll", "Right/Positive"}),
    InBox("PresentDeclutter", 2, {"Declutter", "Check"}),
    InBox("PresentDeclutterSell", 2, {"Declutter", "SelectAll", "Sell"}),
    SceneSample(SceneConst::Name::ItemBoxScene, [] { Navigation::ItemBox::ChangeScene(); }),
    SceneSample(SceneConst::Name::PanelChallengeScene, [] { Navigation::PanelChallenge::ChangeScene(); }),
    Shot("PanelChallengeEvent",
         [](Player& player) {
             player.LogIn();
             Navigation::PanelChallenge::ChangeScene("panel_2");
             player.Until(SceneConst::Name::PanelChallengeScene);
         }),
    Shot("PanelChallengeCondition",
         [](Player& player) {
             player.Open(SceneConst::Name::PanelChallengeScene);
             player.Tap("Panel[1]");
             player.Settle();
         }),
    Shot("PanelChallengeClear",
         [](Player& player) {
             player.Open(SceneConst::Name::PanelChallengeScene);
             player.Tap("Panel");
             player.Settle();
         }),
    Shot("PanelChallengeAllClear",
         [](Player& player) {
             player.server.Edit([](Sandbox::Call& call) { call.player.counts["panel/e2"] = 2; });
             player.LogIn();
             Navigation::PanelChallenge::ChangeScene("panel_2");
             player.Until(SceneConst::Name::PanelChallengeScene);
             // A received panel takes no taps, so the next one is first each time.
             for (int panel = 0; panel < 3; ++panel)
             {
                 player.Tap("Panel");
                 player.UntilText("挑戰完成");
                 player.Tap("Close");
                 player.Settle();
             }
             player.UntilText("拼圖全部完成！");
             player.Wait(1);
         }),
    Shot("ItemBoxFilters",
         [](Player& player) {
             player.Open(SceneConst::Name::ItemBoxScene);
             player.Tap("Filter");
             player.Settle();
         }),
};

}

#include "App/Navigation/Gacha.h"
#include "App/Common/Const/SceneConst.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/View.h"

using namespace App;
using namespace Playtest;

namespace
{

Sample TopPage(std::string name, int tabIndex, std::string gachaCode = {})
{
    return Shot(std::move(name), [=](Player& player) {
        player.LogIn();
        Navigation::Gacha::ChangeScene({.tabIndex = tabIndex, .gachaCode = gachaCode});
        player.Until(SceneConst::Name::GachaScene);
        player.Settle();
    });
}

/// Taps through the top to one of the dialogs of a draw button.
Sample TopDialog(std::string name, std::vector<std::string> taps, int tabIndex = 0)
{
    return Shot(std::move(name), [=](Player& player) {
        player.LogIn();
        Navigation::Gacha::ChangeScene({.tabIndex = tabIndex});
        player.Until(SceneConst::Name::GachaScene);
        player.Settle();
        for (const std::string& control : taps)
        {
            player.Tap(control);
            player.Settle();
        }
    });
}

/// Draws ten from the top, then taps on until the animation has reached `taps` more states.
void DrawTen(Player& player, int taps)
{
    player.Until(SceneConst::Name::GachaScene);
    player.Settle();
    player.Tap("TenDraw");
    player.Tap("Right/Positive");
    player.Until(SceneConst::Name::GachaAnimationScene);
    player.Settle();
    for (int tap = 0; tap < taps; ++tap)
    {
        player.Tap("TapArea");
        player.Settle();
    }
}

/// Draws ten and skips on to the result.
void DrawTenToTheResult(Player& player)
{
    player.LogIn();
    Navigation::Gacha::ChangeScene();
    DrawTen(player, 0);
    while (View::Scene() != SceneConst::Name::GachaResultScene)
    {
        player.Tap(player.CanTap("Skip") ? "Skip" : "TapArea");
        player.Settle();
    }
    player.Settle();
}

const SampleList samples{
    SceneSample(
        SceneConst::Name::GachaResultScene, [] { Navigation::Gacha::ChangeScene(); }, DrawTenToTheResult),
    SceneSample(
        SceneConst::Name::GachaAnimationScene, [] { Navigation::Gacha::ChangeScene(); },
        [](Player& player) {
            player.LogIn();
            Navigation::Gacha::ChangeScene();
            DrawTen(player, 0);
        }),
    Shot("GachaAnimationLaidOut",
         [](Player& player) {
             player.LogIn();
             Navigation::Gacha::ChangeScene();
             DrawTen(player, 1);
         }),
    Shot("GachaAnimationOpened",
         [](Player& player) {
             player.LogIn();
             Navigation::Gacha::ChangeScene();
             DrawTen(player, 2);
         }),
    SceneSample(SceneConst::Name::GachaScene, [] { Navigation::Gacha::ChangeScene(); }),
    TopPage("GachaAvatarPage", 1),
    TopPage("GachaCoinPage", 2),
    TopDialog("GachaConfirmTen", {"TenDraw"}),
    TopDialog("GachaTicketChoice", {"OneDraw"}),
    TopDialog("GachaNotice", {"Caution"}),
    TopDialog("GachaConfirmGold", {"OneDraw"}, 2),
    TopDialog("GachaConfirmFreeGold", {"OneDayDraw"}, 2),
};

}

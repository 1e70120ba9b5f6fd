#include "App/Navigation/Gacha.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/GachaRequests.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Gacha/GachaPickupCell.h"
#include "App/Navigation/GachaAnimation.h"
#include "Engine/UI/Node.h"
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

void TapThroughTop(Player& player, const std::vector<std::string>& taps, int tabIndex)
{
    // The first tab is where `open GachaScene` and the footer lead.
    if (tabIndex == 0)
        player.Open(SceneConst::Name::GachaScene);
    else
    {
        player.LogIn();
        Navigation::Gacha::ChangeScene({.tabIndex = tabIndex});
        player.Until(SceneConst::Name::GachaScene);
    }
    player.Settle();
    for (const std::string& control : taps)
    {
        player.Tap(control);
        player.Settle();
    }
}

/// Taps through the top to one of the dialogs of a draw button.
Sample TopDialog(std::string name, std::vector<std::string> taps, int tabIndex = 0)
{
    return Shot(std::move(name), [=](Player& player) { TapThroughTop(player, taps, tabIndex); });
}

/// Ten draws that the gems held cannot pay for.
void ShowGemShortage(Player& player)
{
    player.server.Edit([](Sandbox::Call& call) {
        call.player.freeGems = 10;
        call.player.paidGems = 5;
    });
    TapThroughTop(player, {"TenDraw"}, 0);
    player.UntilText("寶石還差435顆。");
    player.Settle();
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
        // The skip button takes input while an effect plays: wait for the state that asks for the next tap.
        player.UntilControl("TapArea");
        player.Settle();
    }
}

/// Draws ten of a page's gacha and skips on to the result.
void DrawTenToTheResult(Player& player, int tabIndex, std::string gachaCode)
{
    if (gachaCode.empty())
        TapThroughTop(player, {}, tabIndex);
    else
    {
        player.LogIn();
        Navigation::Gacha::ChangeScene({.tabIndex = tabIndex, .gachaCode = std::move(gachaCode)});
    }
    DrawTen(player, 0);
    while (View::Scene() != SceneConst::Name::GachaResultScene)
    {
        player.Tap(player.CanTap("Skip") ? "Skip" : "TapArea");
        player.Settle();
    }
    player.Settle();
}

void DrawTenOfTheFirstGacha(Player& player)
{
    DrawTenToTheResult(player, 0, {});
}

/// The result of a draw on a page: the gacha that holds its draws for a redraw, or the coin page's.
Sample Result(std::string name, int tabIndex, std::string gachaCode)
{
    return Shot(std::move(name), [=](Player& player) {
        DrawTenToTheResult(player, tabIndex, gachaCode);
        // What the draw gave, past the synthesis report.
        while (player.CanTap("Close"))
        {
            player.Tap("Close");
            player.Settle();
        }
    });
}

/// The line-up of the first gacha of a page, opened from the top as the player does.
void OpenLineup(Player& player, int tabIndex)
{
    TapThroughTop(player, {}, tabIndex);
    player.Tap("Lineup");
    player.Until(SceneConst::Name::GachaItemListScene);
    player.Settle();
}

/// The line-up shows the draws that the top has read, so its entry reads them first; refused, the notice stays.
Routine ReadTheDrawsAndOpenTheLineup()
{
    Api::GachaLoadRequest draws;
    co_await draws.Request();
    if (draws.IsSucceeded())
        Navigation::GachaItemList::ChangeScene(false, 0, 0);
}

Sample Lineup(std::string name, int tabIndex, bool withRates)
{
    return Shot(std::move(name), [=](Player& player) {
        OpenLineup(player, tabIndex);
        if (!withRates)
            return;
        player.Tap("Rates");
        player.Settle();
    });
}

/// No screen opens it: the featured cards of the first gacha, in their own dialog.
void ShowPickupDialog(Player& player)
{
    player.LogIn();
    Navigation::Gacha::ChangeScene();
    player.Until(SceneConst::Name::GachaScene);
    player.Settle();
    auto& api = Service<Common::Api::ApiRequestManager>();
    const auto cards = api.Get<Api::CardMst>();
    std::vector<Api::CardMst::Card> featured;
    for (const char* code : {"card_1_5", "card_2_5"})
        if (const Api::CardMst::Card* card = cards.GetByCardCd(code))
            featured.push_back(*card);
    const auto dialog =
        player.Place<App::Gacha::GachaPickupModalController>(App::Gacha::GachaPickupModalController::Make());
    dialog->SetupContent(featured, {"合成語音（低沉溫和）", "合成語音（柔和）"}, api.Get<Api::CardSkill>(), nullptr);
    dialog->Show();
    player.Settle();
}

/// Draws ten with gems that then run short, so that a set is offered.
void DrawToTheSetOffer(Player& player)
{
    player.server.Edit([](Sandbox::Call& call) {
        call.player.freeGems = 100;
        call.player.paidGems = 500;
    });
    DrawTenOfTheFirstGacha(player);
    while (!player.Sees("潮聲轉蛋禮包"))
    {
        player.Tap(player.CanTap("Close") ? "Close" : "Center/Positive");
        player.Settle();
    }
}

const SampleList samples{
    SceneSample(
        SceneConst::Name::GachaResultScene, [] { Navigation::Gacha::ChangeScene(); }, DrawTenOfTheFirstGacha),
    Result("GachaHeldResult", 0, "gacha_2"),
    Result("GachaCoinResult", 2, {}),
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
    TopDialog("GachaTicketUse", {"OneDraw", "Ticket_medal/Use"}),
    Shot("GachaShortGems", ShowGemShortage),
    TopDialog("GachaNotice", {"Caution"}),
    TopDialog("GachaConfirmGold", {"OneDraw"}, 2),
    TopDialog("GachaConfirmFreeGold", {"OneDayDraw"}, 2),
    SceneSample(
        SceneConst::Name::GachaItemListScene,
        [] { Resolve<Common::Api::ApiRequestManager>().StartRoutine(ReadTheDrawsAndOpenTheLineup()); },
        [](Player& player) { OpenLineup(player, 0); }),
    Lineup("GachaAvatarLineup", 1, false),
    Lineup("GachaCoinLineup", 2, false),
    Lineup("GachaRates", 0, true),
    Lineup("GachaCoinRates", 2, true),
    Shot("GachaPickupDialog", ShowPickupDialog),
    Shot("GachaSetOffer", DrawToTheSetOffer),
};

}

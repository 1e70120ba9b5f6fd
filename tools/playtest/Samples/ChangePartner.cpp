#include "App/Navigation/ChangePartner.h"
#include "App/ChangePartner/ChangePartnerController.h"
#include "App/ChangePartner/ChangePartnerModals.h"
#include "App/ChangePartner/ChangePartnerPopups.h"
#include "App/ChangePartner/CharaDetailViewController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Collection.h"
#include "App/Navigation/MyPage.h"
#include "Engine/UI/Node.h"
#include "sandbox/Player.h"
#include "tools/playtest/FirstRun.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;
using namespace App::ChangePartner;

namespace
{

/// A partner's cell: its season's entry on the top page, then its place in that season's list.
struct Partner
{
    std::string_view season;
    std::string_view cell;
};

constexpr Partner FirstPartner{"MainSeason", "Chara"};
constexpr Partner ThirdPartner{"MainSeason", "Chara[2]"};
constexpr Partner FuturePartner{"FutureSeason", "Chara"};

/// Taps through to the partner's detail, as a player does from the scene's top page.
void OpenDetail(Player& player, Partner partner)
{
    player.Open(SceneConst::Name::ChangePartnerScene);
    if (player.CanTap(partner.season))
        player.Tap(partner.season);
    player.Tap(partner.cell);
    player.UntilControl("ClearBonus");
    player.Settle();
}

const SampleList samples{
    SceneSample(SceneConst::Name::ChangePartnerScene, [] { Navigation::ChangePartner::ChangeScene(); }),
    Shot("ChangePartnerMainList",
         [](Player& player) {
             player.Open(SceneConst::Name::ChangePartnerScene);
             player.Tap("MainSeason");
             player.Settle();
         }),
    Shot("ChangePartnerDetail", [](Player& player) { OpenDetail(player, FirstPartner); }),
    Shot("ChangePartnerFutureDetail", [](Player& player) { OpenDetail(player, FuturePartner); }),
    // A player who left after the prologue comes back to the choice of a first partner.
    Shot("ChangePartnerOutline",
         [](Player& player) {
             player.server.Edit([](Sandbox::Call& call) { call.player.tutorialId = Sandbox::Tutorial::PrologueEnd; });
             UntilDownloaded(player);
             player.Tap("Next");
             player.Until(SceneConst::Name::ChangePartnerScene);
             player.UntilText("故事大綱");
             player.Settle();
         }),
    // A partner of the second season is chosen from where its prologue is read.
    Shot("ChangePartnerPrologueInduction",
         [](Player& player) {
             OpenDetail(player, FuturePartner);
             player.Tap("Choose");
             player.Settle();
         }),
    Shot("ChangePartnerConfirm",
         [](Player& player) {
             OpenDetail(player, ThirdPartner);
             player.Tap("Choose");
             player.Settle();
         }),
    Shot("ChangePartnerAttention",
         [](Player& player) {
             OpenDetail(player, ThirdPartner);
             player.Tap("Choose");
             player.Tap("Right/Positive");
             player.UntilText("請確認");
             player.Settle();
         }),
    Shot("ChangePartnerComplete",
         [](Player& player) {
             OpenDetail(player, ThirdPartner);
             player.Tap("Choose");
             player.Tap("Right/Positive");
             player.UntilText("請確認");
             player.Tap("Right/Positive");
             player.UntilText("就是妳的夥伴了");
             player.Wait(1);
             player.Settle();
         }),
    Shot("ChangePartnerClearBonus",
         [](Player& player) {
             OpenDetail(player, FirstPartner);
             player.Tap("ClearBonus");
             player.Settle();
         }),
    Shot("ChangePartnerTutorialComplete",
         [](Player& player) {
             OpenDetail(player, FirstPartner);
             const auto dialog = player.Place<Modals::TutorialChangePartnerCompleteModalController>(
                 Modals::TutorialChangePartnerCompleteModalController::Make());
             dialog->SetupBegin();
             dialog->SetupViewContent(*player.Find<ChangePartnerController>()->Charas().front());
             dialog->Show();
             player.Settle();
         }),
    // No flow opens it, so it is shown as help, and its two follow-ups lead where a tap shows them: a close that
    // dropped its own would look like any other.
    Shot("ChangePartnerNewChara",
         [](Player& player) {
             OpenDetail(player, FirstPartner);
             player.Place<NewCharaSelectedPopupController>(NewCharaSelectedPopupController::Make())
                 ->SetupBegin(
                     true, false, [] { Navigation::Collection::ChangeScene(); },
                     [] { Navigation::MyPage::ChangeScene(); });
             player.Settle();
         }),
};

}

#include "App/Navigation/ChangePartner.h"
#include "App/ChangePartner/ChangePartnerController.h"
#include "App/ChangePartner/ChangePartnerModals.h"
#include "App/ChangePartner/ChangePartnerPopups.h"
#include "App/ChangePartner/CharaDetailViewController.h"
#include "App/Common/Const/SceneConst.h"
#include "Engine/UI/Node.h"
#include "sandbox/Player.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;
using namespace App::ChangePartner;

namespace
{

void OpenDetail(Player& player, const std::string& charaCd)
{
    player.LogIn();
    Navigation::ChangePartner::ChangeScene({.charaCd = charaCd});
    player.Until(SceneConst::Name::ChangePartnerScene);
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
    Shot("ChangePartnerDetail", [](Player& player) { OpenDetail(player, "1"); }),
    Shot("ChangePartnerFutureDetail", [](Player& player) { OpenDetail(player, "102"); }),
    Shot("ChangePartnerOutline",
         [](Player& player) {
             player.LogIn();
             player.server.Edit([](Sandbox::Call& call) { call.player.tutorialId = Sandbox::Tutorial::PrologueEnd; });
             Navigation::ChangePartner::ChangeScene();
             player.Until(SceneConst::Name::ChangePartnerScene);
             player.UntilText("故事大綱");
             player.Settle();
         }),
    // A partner of the second season is chosen from where its prologue is read.
    Shot("ChangePartnerPrologueInduction",
         [](Player& player) {
             OpenDetail(player, "102");
             player.Tap("Choose");
             player.Settle();
         }),
    Shot("ChangePartnerConfirm",
         [](Player& player) {
             OpenDetail(player, "3");
             player.Tap("Choose");
             player.Settle();
         }),
    Shot("ChangePartnerAttention",
         [](Player& player) {
             OpenDetail(player, "3");
             player.Tap("Choose");
             player.Tap("Right/Positive");
             player.UntilText("請確認");
             player.Settle();
         }),
    Shot("ChangePartnerComplete",
         [](Player& player) {
             OpenDetail(player, "3");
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
             OpenDetail(player, "1");
             player.Tap("ClearBonus");
             player.Settle();
         }),
    Shot("ChangePartnerTutorialComplete",
         [](Player& player) {
             OpenDetail(player, "1");
             const auto dialog = player.Place<Modals::TutorialChangePartnerCompleteModalController>(
                 Modals::TutorialChangePartnerCompleteModalController::Make());
             dialog->SetupBegin();
             dialog->SetupViewContent(*player.Find<ChangePartnerController>()->Charas().front());
             dialog->Show();
             player.Settle();
         }),
    Shot("ChangePartnerNewChara",
         [](Player& player) {
             OpenDetail(player, "1");
             player.Place<NewCharaSelectedPopupController>(NewCharaSelectedPopupController::Make())
                 ->SetupBegin(false, false, {}, {});
             player.Settle();
         }),
};

}

#include "App/CollectEventTouch/CollectEventTouchGameSceneController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Navigation/CollectEvent.h"
#include "Engine/UI/Node.h"
#include "tools/playtest/EventGuides.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/View.h"

using namespace App;
using namespace Playtest;
namespace Name = SceneConst::Name;

namespace
{

constexpr char PlainCd[] = "event_1";
constexpr char TouchCd[] = "event_3";
constexpr char VoteCd[] = "event_4";
constexpr char ContributeCd[] = "event_5";

/// The scenes that read the current event find it set. Refused, the event's notice stays, as on its home page.
Routine Enter(std::string eventCd, void (*open)())
{
    auto& events = CollectEventManager::Instance();
    co_await events.Request(eventCd);
    if (events.isSucceeded)
        open();
}

Action EnterAfterRequest(const char* eventCd, void (*open)())
{
    return [eventCd, open] { Resolve<ApiRequestManager>().StartRoutine(Enter(eventCd, open)); };
}

void GiveItems(Player& player, const std::string& eventCd, int items)
{
    player.server.Edit([=](Sandbox::Call& call) {
        auto& entry = call.player.events["collect/" + eventCd];
        entry.points = items;
        entry.spent = 5;
    });
}

/// The vote's character choice, as a player who has not chosen one yet comes to it: the event list's banner leads to
/// the vote's page, and its entry to the choice, which a first visit's guide explains.
void ToVoteCharaChoice(Player& player)
{
    player.Open(Name::CollectEventVoteLpScene);
    player.Tap("Entry");
    player.Until(Name::CollectEventChangePartnerScene);
    player.UntilText("燈籠票選的玩法");
    player.Settle();
}

/// The vote event's home after the first choice, which gives the first present.
void ChooseVoteChara(Player& player)
{
    ToVoteCharaChoice(player);
    PastTheGuide(player);
    player.Tap("Partner");
    player.Tap("Choose");
    player.Tap("Positive");
    player.UntilText("參加禮物");
    player.Settle();
}

/// The vote dialog as the vote event's home page opens it, with the characters' pictures and standings.
void OpenVoteDialog(Player& player)
{
    GiveItems(player, VoteCd, 80);
    ChooseVoteChara(player);
    player.Tap("收下");
    player.Tap("UseItem");
    player.UntilText("要投票給誰呢？");
    player.Settle();
}

/// The vote event's home, its character chosen and its first present taken.
void OpenVoteHome(Player& player)
{
    ChooseVoteChara(player);
    player.Tap("收下");
    player.UntilControl("UseItem");
    player.Settle();
}

/// The flower event's home, where a first visit leaves the character to chance and explains the event.
void OpenContributeHome(Player& player)
{
    GiveItems(player, ContributeCd, 80);
    player.LogIn();
    Navigation::CollectEventMypage::ChangeScene(ContributeCd);
    player.Until(Name::CollectEventMyPageScene);
    player.UntilText("花束心意的玩法");
    PastTheGuide(player);
    player.UntilControl("UseItem");
    player.Settle();
}

/// The touch event's game at its start, as the event list's banner and the event's home lead to it.
void PlayTouchGame(Player& player)
{
    GiveItems(player, TouchCd, 60);
    player.Open(Name::CollectEventTouchGameScene);
    const auto game = player.Find<CollectEventTouch::CollectEventTouchGameSceneController>();
    player.Until("the start", [game] {
        return View::TakesInput() &&
               game->CurrentStatus() == CollectEventTouch::CollectEventTouchGameSceneController::Status::None;
    });
    player.Settle();
}

const SampleList samples{
    SceneSample(Name::CollectEventTouchGameScene,
                EnterAfterRequest(TouchCd, [] { Navigation::CollectEventTouchGame::ChangeScene(); }), PlayTouchGame),
    SceneSample(Name::CollectEventChangePartnerScene,
                [] { Navigation::CollectEventChangePartner::ChangeScene(TouchCd); }),
    SceneSample(Name::CollectEventCollectItemHistoryScene,
                EnterAfterRequest(PlainCd, [] { Navigation::CollectEventCollectItemHistory::ChangeScene(); })),
    Shot("CollectEventVoteCharaChoice", ToVoteCharaChoice),
    // The vote's choice past its guide: each candidate, and the choice left to chance.
    Shot("CollectEventVoteCharaList",
         [](Player& player) {
             ToVoteCharaChoice(player);
             PastTheGuide(player);
             player.UntilControl("Partner");
             player.Settle();
         }),
    // One candidate as the choice shows him before he is chosen, his line on a ribbon above him.
    Shot("CollectEventVoteCharaDetail",
         [](Player& player) {
             ToVoteCharaChoice(player);
             PastTheGuide(player);
             player.Tap("Partner[2]");
             player.UntilControl("Choose");
             player.Settle();
         }),
    Shot("CollectEventTouchGameBulkUse",
         [](Player& player) {
             PlayTouchGame(player);
             player.Tap("BulkUse");
             player.Settle();
         }),
    Shot("CollectEventTouchGameQuit",
         [](Player& player) {
             PlayTouchGame(player);
             player.Tap("Quit");
             player.Settle();
         }),
    Shot("CollectEventTouchGameResult",
         [](Player& player) {
             PlayTouchGame(player);
             player.Tap("Quit");
             player.Tap("Right/Positive");
             player.UntilText("互動結果");
             player.Settle();
         }),
    Shot("CollectEventFirstPresent", ChooseVoteChara),
    Shot("CollectEventSelectCharaUseItem", OpenVoteDialog),
    Shot("CollectEventHomeVote", OpenVoteHome),
    Shot("CollectEventHomeContribute", OpenContributeHome),
    Shot("CollectEventContributeGive",
         [](Player& player) {
             OpenContributeHome(player);
             player.Tap("UseItem");
             player.UntilControl("Chara");
             player.Settle();
         }),
    // A man chosen: his cell keeps his portrait and count on its highlight, and the slider its number.
    Shot("CollectEventContributeGiveChosen",
         [](Player& player) {
             OpenContributeHome(player);
             player.Tap("UseItem");
             player.Tap("Chara[1]");
             player.Tap("Plus");
             player.Settle();
         }),
    Shot("CollectEventSelectCharaConfirm",
         [](Player& player) {
             OpenVoteDialog(player);
             player.Tap("Chara");
             player.Tap("Right/Positive");
             player.UntilText("要用 10 張彩紙");
             player.Settle();
         }),
    Shot("CollectEventSelectCharaComplete",
         [](Player& player) {
             OpenVoteDialog(player);
             player.Tap("Chara");
             player.Tap("Right/Positive");
             player.UntilText("要用 10 張彩紙");
             player.Tap("Right/Positive");
             player.UntilText("投了 1 票！");
             player.Settle();
         }),
    Shot("CollectTouchSelectComplete",
         [](Player& player) {
             player.Open(Name::CollectEventChangePartnerScene);
             player.Tap("Partner[1]");
             player.Tap("Choose");
             player.UntilText("路線決定");
             player.Settle();
         }),
};

}

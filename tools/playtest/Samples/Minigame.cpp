#include "App/Navigation/Minigame.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/Minigame/MinigameHistorySceneController.h"
#include "sandbox/Call.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Plays.h"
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

/// A party play within the party's first scheduled fever, until its promotion over the result.
void PlayInFever(Player& player)
{
    player.server.World().SetClock(player.server.World().Tables().Today() + Sandbox::Day + 12 * 3600);
    player.LogIn();
    EventBonuses::Await(player, Resolve<Common::Events::PartyEventManager>().Request("event_1"));
    Navigation::Minigame::ChangeScene({.minigameType = Api::MinigameType::PartyEvent});
    player.Tap("OnePlay");
    player.Tap("Right/Positive"); // The party's character is in none of the decks.
    PlayMinigameThrough(player, "BoxCenter");
    player.Tap("NextBonus"); // The fever's double points reach the party's first level.
    player.UntilText("要追蹤這位玩家嗎？");
    player.Tap("Dialog/Center/Positive");
    player.UntilText("派對加成中");
    player.Settle();
}

/// Plays of the kind earlier today: one that won nothing from the boxes and one that won gold. Each begins where the
/// one before it ended, but for the stamina that came back between them.
void AddPlays(Player& player, const std::string& kind)
{
    player.server.Edit([kind](Sandbox::Call& call) {
        struct Earlier
        {
            int minutesAgo;
            /// What the player has now less what the play ended with.
            std::int64_t goldSince;
            std::int64_t pointsAfter, staminaAfter;
            const char* bonus;
        };
        for (const Earlier& play : {Earlier{90, 380, 790, 37, ""}, Earlier{20, 0, 860, 50, "gold_500"}})
            call.player.plays.push_back({.kind = kind,
                                         .at = call.now - play.minutesAgo * 60,
                                         .addGold = 380,
                                         .afterGold = call.player.gold - play.goldSince,
                                         .addPoints = 70,
                                         .afterPoints = play.pointsAfter,
                                         .afterStamina = play.staminaAfter,
                                         .consumedStamina = 10,
                                         .bonusPresentCd = play.bonus});
    });
}

void OpenHistory(Player& player, Api::MinigameType type, std::string eventCd)
{
    player.LogIn();
    Minigame::MinigameHistorySceneController::ChangeScene({.minigameType = type}, std::move(eventCd));
    player.Until(SceneConst::Name::MinigameHistoryScene);
    player.Until("the plays", [&player] {
        const auto history = player.Find<Minigame::MinigameHistorySceneController>();
        return history && !history->listView->Data().empty();
    });
    player.Settle();
}

const SampleList samples{
    SceneSample(SceneConst::Name::MinigameTopScene, [] { Navigation::Minigame::ChangeScene(); }),
    SceneSample(SceneConst::Name::MinigameHistoryScene,
                [] { Minigame::MinigameHistorySceneController::ChangeScene({}, {}); }),
    Shot("MinigameHistoryPlays",
         [](Player& player) {
             AddPlays(player, "minigame");
             OpenHistory(player, Api::MinigameType::Normal, {});
         }),
    Shot("MinigameHistoryParty",
         [](Player& player) {
             AddPlays(player, "party");
             OpenHistory(player, Api::MinigameType::PartyEvent, "event_1");
         }),
    Shot(SceneConst::Name::MinigameCardRentalScene,
         [](Player& player) {
             player.Open(SceneConst::Name::MinigameTopScene);
             player.Tap("SupportCard");
             player.Until(SceneConst::Name::MinigameCardRentalScene);
             player.Settle();
         }),
    Shot(SceneConst::Name::MinigameAnimationScene, [](Player& player) { Play(player, "Boxes"); }),
    // The last card, played through unskipped, on the cards' own place.
    Shot("MinigameCardReveal",
         [](Player& player) {
             player.Open(SceneConst::Name::MinigameTopScene);
             player.Tap("OnePlay");
             player.Until(SceneConst::Name::MinigameAnimationScene);
             player.UntilControl("TapArea");
             player.Settle();
         }),
    Shot(SceneConst::Name::MinigameResultScene, [](Player& player) { Play(player, "Result"); }),
    // The leader a few points short of his next level, which the play brings and the first row's tag tells.
    Shot("MinigameResultLevelUp",
         [](Player& player) {
             player.server.Edit([](Sandbox::Call& call) { call.player.commu["1"].points += 5; });
             Play(player, "Result");
             player.Tap("BonusOk");
             player.UntilText("要追蹤這位玩家嗎？");
             player.Tap("Dialog/Center/Positive");
             UntilMinigameResultEnds(player);
             player.Tap("Toast/Close");
             player.Settle();
         }),
    Shot("MinigameBonusPopup",
         [](Player& player) {
             Play(player, "Result");
             player.UntilControl("BonusOk");
             player.Settle();
         }),
    Shot("MinigameResultFever", PlayInFever),
    // A play counts for the running collect event once the home page has told the mini-game of it.
    Shot("MinigameCollectItemDetail",
         [](Player& player) {
             player.Open(SceneConst::Name::MyPageScene);
             PassTheHomeQueue(player);
             Play(player, "Result");
             player.Tap("BonusOk");
             player.UntilText("要追蹤這位玩家嗎？");
             player.Tap("Dialog/Center/Positive");
             UntilMinigameResultEnds(player);
             player.Tap("EventItemDetail");
             player.UntilText("收集品的明細");
             player.Settle();
         }),
};

}

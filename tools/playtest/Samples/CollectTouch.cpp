#include "App/CollectEventTouch/CollectEventTouchGameSceneController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/CommonUI/CollectEvent/CollectEventUseItemModalController.h"
#include "App/Navigation/CollectEvent.h"
#include "Engine/UI/Node.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/View.h"

using namespace App;
using namespace Playtest;
using EventBonuses::Await;
namespace Name = SceneConst::Name;

namespace
{

constexpr char PlainCd[] = "event_1";
constexpr char TouchCd[] = "event_3";
constexpr char VoteCd[] = "event_4";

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

CollectEventManager& CurrentEvent(Player& player, const char* eventCd)
{
    player.LogIn();
    auto& events = CollectEventManager::Instance();
    Await(player, events.Request(eventCd));
    return events;
}

CommonUI::UseItemModal::CollectEventUseItemModalParam UseParam(const CollectEventManager& events)
{
    CommonUI::UseItemModal::CollectEventUseItemModalParam param;
    param.eventCd = events.eventCd;
    param.itemName = events.collectEvent->collect_item_name;
    param.before = events.collectUserStatus->total_collect_count;
    param.useUnitCount = events.collectEvent->use_unit_count;
    param.unit = events.collectEvent->unit;
    return param;
}

/// The vote dialog as the vote event's home page opens it, with the characters' pictures and standings.
void OpenVoteDialog(Player& player)
{
    player.server.World().PutCollectEventFirst(VoteCd);
    GiveItems(player, VoteCd, 80);
    player.server.Edit([](Sandbox::Call& call) {
        auto& entry = call.player.events[std::string("collect/") + VoteCd];
        entry.homeCharaCd = "vote_2";
        entry.shownCharaCd = "2";
    });
    player.LogIn();
    Navigation::CollectEventMypage::ChangeScene(VoteCd);
    player.UntilControl("UseItem");
    player.Tap("UseItem");
    player.UntilText("要投票給誰呢？");
    player.Settle();
}

void PlayTouchGame(Player& player)
{
    GiveItems(player, TouchCd, 60);
    CurrentEvent(player, TouchCd);
    Navigation::CollectEventTouchGame::ChangeScene();
    player.Until(Name::CollectEventTouchGameScene);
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
    Shot("CollectEventVoteCharaChoice",
         [](Player& player) {
             player.LogIn();
             Navigation::CollectEventChangePartner::ChangeScene(VoteCd);
             player.Until(Name::CollectEventChangePartnerScene);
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
             player.UntilText("觸摸結果");
             player.Settle();
         }),
    Shot("CollectEventUseItem",
         [](Player& player) {
             GiveItems(player, PlainCd, 40);
             const auto& events = CurrentEvent(player, PlainCd);
             const auto dialog =
                 player.Place<CollectEventUseItemModalController>(CollectEventUseItemModalController::Make());
             const auto& event = *events.collectEvent;
             const auto* item = events.itemMst ? events.itemMst->GetByItemCd(event.item_cd) : nullptr;
             dialog->ConsumeModalInit(item ? *item : Api::ItemMst::Item{.item_name = event.collect_item_name},
                                      {.item_cd = event.item_cd, .item_count = events.CollectItemCount()},
                                      events.collectItemImage, {}, {}, UseParam(events));
             dialog->Show();
             player.Settle();
         }),
    Shot("CollectEventSelectCharaUseItem", OpenVoteDialog),
    Shot("CollectEventSelectCharaConfirm",
         [](Player& player) {
             OpenVoteDialog(player);
             player.Tap("Chara");
             player.Tap("Right/Positive");
             player.UntilText("要用 10 個道具");
             player.Settle();
         }),
    Shot("CollectEventSelectCharaComplete",
         [](Player& player) {
             OpenVoteDialog(player);
             player.Tap("Chara");
             player.Tap("Right/Positive");
             player.UntilText("要用 10 個道具");
             player.Tap("Right/Positive");
             player.UntilText("投了 1 票！");
             player.Settle();
         }),
    Shot("CollectTouchSelectComplete",
         [](Player& player) {
             player.LogIn();
             Navigation::CollectEventChangePartner::ChangeScene(TouchCd);
             player.Until(Name::CollectEventChangePartnerScene);
             player.Tap("Partner[1]");
             player.Tap("Choose");
             player.UntilText("路線決定");
             player.Settle();
         }),
};

}

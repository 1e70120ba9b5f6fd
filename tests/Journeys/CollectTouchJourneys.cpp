#include "App/Common/Api/Response/Item.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/CommonUI/CollectEvent/CollectEventUseItemModalController.h"
#include "App/Navigation/CollectEvent.h"
#include "Engine/UI/Node.h"
#include "Journeys/Journey.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/View.h"

namespace
{

using namespace App;
using Playtest::EventBonuses::Await;

constexpr char EventCd[] = "event_1";
constexpr char EntryKey[] = "collect/event_1";

void GiveItems(Playtest::LocalServer& server, int items, int spent = 0)
{
    server.Edit([=](Sandbox::Call& call) {
        auto& entry = call.player.events[EntryKey];
        entry.points = items;
        entry.spent = spent;
    });
}

CommonUI::UseItemModal::CollectEventUseItemModalParam UseParam(const CollectEventManager& events, int before = 0)
{
    CommonUI::UseItemModal::CollectEventUseItemModalParam param;
    param.eventCd = EventCd;
    param.itemName = events.collectEvent->collect_item_name;
    param.before = before;
    param.useUnitCount = events.collectEvent->use_unit_count;
    param.unit = events.collectEvent->unit;
    return param;
}

CollectEventManager& RequestEvent(Playtest::Player& player)
{
    player.LogIn();
    auto& events = Resolve<CollectEventManager>();
    Await(player, events.Request(EventCd));
    return events;
}

TEST_F(Journey, TheItemHistoryListsTheGainsWithTheirCountsInPlainDigits)
{
    server.Edit([](Sandbox::Call& call) {
        auto& entry = call.player.events[EntryKey];
        entry.gains = {{.text = "閱讀故事", .at = call.now, .count = 200, .from = 1000, .to = 1200},
                       {.text = "小遊戲", .at = call.now, .count = 3, .from = 1200, .to = 1203}};
    });
    RequestEvent(player);
    Navigation::CollectEventCollectItemHistory::ChangeScene();
    player.Until("CollectEventCollectItemHistoryScene");
    player.UntilText("星紋貝殼獲得紀錄");
    EXPECT_TRUE(player.Sees("1000 → 1200（+200）"));
    EXPECT_TRUE(player.Sees("小遊戲"));
    EXPECT_EQ(server.Last("collect/item/history")["event_cd"], EventCd);
}

TEST_F(Journey, ThePlainUseSpendsWholeUnitsAndHandsTheAnswerBack)
{
    GiveItems(server, 40, 7);
    auto& events = RequestEvent(player);
    const auto dialog = player.Place<CollectEventUseItemModalController>(CollectEventUseItemModalController::Make());
    const auto& event = *events.collectEvent;
    std::shared_ptr<const CommonUI::UseItemModal::UseItemModalCallbackParamBase> answer;
    dialog->ConsumeModalInit(
        {.item_cd = event.item_cd, .item_name = event.collect_item_name, .description = "海邊的貝殼。"},
        {.item_cd = event.item_cd, .item_count = events.CollectItemCount()}, nullptr,
        [&](auto result) { answer = std::move(result); }, {}, UseParam(events, 7));
    dialog->Show();
    player.UntilText("使用道具");
    player.Tap("Plus");
    player.Tap("Plus");
    EXPECT_EQ(dialog->ConsumeNum(), 3);
    player.Tap("Minus");
    player.Tap("Positive");
    player.UntilText("使用了 2 次「星紋貝殼」。");
    EXPECT_EQ(server.Last("collect/item/use")["item_count"], 2);
    EXPECT_EQ(server.Saved().events.at(EntryKey).spent, 9);
    player.Tap("Close");
    player.Until("the answer", [&] { return answer != nullptr; });
}

TEST_F(Journey, APlainUseThatTheServerRefusesInTheEventLeavesTheHomePagePlayable)
{
    GiveItems(server, 5);
    auto& events = RequestEvent(player);
    const auto dialog = player.Place<CollectEventUseItemModalController>(CollectEventUseItemModalController::Make());
    server.World().Fail("collect/item/use", "3114");
    player.AllowError("3114");
    const auto& event = *events.collectEvent;
    dialog->ConsumeModalInit({.item_cd = event.item_cd, .item_name = event.collect_item_name}, {.item_count = 5},
                             nullptr, {}, {}, UseParam(events));
    dialog->Show();
    player.UntilText("使用道具");
    player.Tap("Positive");
    player.UntilText("無法使用");
    player.Tap("MessageBox/Close");
    player.Until("input", [] { return Playtest::View::TakesInput(); });
    EXPECT_EQ(server.Saved().events.at(EntryKey).spent, 0);
}

}

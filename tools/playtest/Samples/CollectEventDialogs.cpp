#include "App/Common/Events/CollectEventManager.h"
#include "App/CommonUI/CollectEvent/CollectEventFeverScheduleModalController.h"
#include "App/CommonUI/CollectEvent/CollectEventFirstPresentModalController.h"
#include "App/CommonUI/CollectEvent/CollectEventNotEntryModalController.h"
#include "Engine/UI/Node.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;
using App::CommonUI::CollectEvent::Fever;
using EventBonuses::Await;

namespace
{

const Common::Events::CollectEventManager& CurrentEvent(Player& player)
{
    player.LogIn();
    auto& events = Common::Events::CollectEventManager::Instance();
    Await(player, events.Request(EventBonuses::EventCd));
    return events;
}

std::vector<Fever> Fevers(std::int64_t now)
{
    constexpr std::int64_t Hour = 3600;
    return {{.type = "story",
             .coefficient_minigame = 1,
             .coefficient_story = 2,
             .started_at = now,
             .ended_at = now + 2 * Hour},
            {.type = "minigame",
             .coefficient_minigame = 3,
             .coefficient_story = 1,
             .started_at = now + 24 * Hour,
             .ended_at = now + 26 * Hour},
            {.type = "both",
             .coefficient_minigame = 2,
             .coefficient_story = 2.5f,
             .started_at = now + 48 * Hour,
             .ended_at = now + 50 * Hour}};
}

const SampleList samples{
    Shot("CollectEventFirstPresent",
         [](Player& player) {
             const auto& events = CurrentEvent(player);
             const auto dialog =
                 player.Place<CollectEventFirstPresentModalController>(CollectEventFirstPresentModalController::Make());
             const auto& event = *events.collectEvent;
             const auto* item = events.itemMst ? events.itemMst->GetByItemCd(event.item_cd) : nullptr;
             dialog->StartRoutine(dialog->SetupToShow(item ? item->image_filename : "", event.collect_item_name,
                                                      event.get_collect_item_conf.first_bonus,
                                                      item ? item->description : "", "活動期間內都能使用。", {}));
             player.Settle();
         }),
    Shot("CollectEventNotEntry",
         [](Player& player) {
             CurrentEvent(player);
             const auto dialog =
                 player.Place<CollectEventNotEntryModalController>(CollectEventNotEntryModalController::Make());
             dialog->SetupToShow(12345, 120, {});
             player.Settle();
         }),
    Shot("CollectEventFeverSchedule",
         [](Player& player) {
             const auto& events = CurrentEvent(player);
             const auto dialog = player.Place<CollectEventFeverScheduleModalController>(
                 CollectEventFeverScheduleModalController::Make());
             dialog->SetupToShow(Fevers(Resolve<ApiRequestManager>().Timestamp()),
                                 events.collectEvent->collect_item_name);
             player.Settle();
         }),
};

}

/*
 * Brings a player to where event bonuses can be shown, builds their pages, and puts them on screen
 * or taps them away. Each builder of pages first calls `Prepare`, then requests its event, since
 * the bonuses' codes are looked up in the event that its manager holds. `SetupBonusPopup` leaves
 * the finished pages in that manager, and the builder returns them from there. The game's own
 * routines all run through `Await`, so that each step has ended before the next one reads its
 * result.
 */
#include "tools/playtest/EventBonuses.h"

#include "App/Common/Api/Request/PartyEventRequests.h"
#include "App/Common/Api/Request/ScenarioEventRequests.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/EventTop/EventHomeController.h"
#include "Engine/UI/Node.h"
#include "Vestra/CommonUI/Badge.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "tools/playtest/View.h"

namespace Playtest::EventBonuses
{

using namespace App;

namespace
{

// Edits the server's save directly, under a key such as "party/event_1". The callers do this
// before they request the event and receive its bonuses, so that both answers already rest on
// these points.
void SetPoints(Player& player, const std::string& kind, int points)
{
    player.server.Edit([&](Sandbox::Call& call) { call.player.events[kind + "/" + EventCd].points = points; });
}

}

void Await(Player& player, Routine routine)
{
    // The request manager runs the routine, so it doesn't depend on a scene object; the handle
    // tells when it has ended.
    const RoutineHandle handle = Resolve<ApiRequestManager>().StartRoutine(std::move(routine));
    player.Until("the routine's end", [&] { return !handle.IsRunning(); });
}

Common::Events::BonusMastersPtr Prepare(Player& player)
{
    using namespace Api;
    player.LogIn();
    Await(player, Resolve<PackageDataManager>().LoadPackageCoroutine(
                      {Package::TextureItem, Package::TextureCard, Package::TextureAvatar, Package::TextureStill}));
    auto& api = Resolve<ApiRequestManager>();
    Await(player, api.Request({.master = api.CreateMasterRequestData(
                                   {MasterApiOf<CharaMst>, MasterApiOf<ItemMst>, MasterApiOf<CardMst>,
                                    MasterApiOf<AvatarMst>, MasterApiOf<StorySpecialMst>, MasterApiOf<LetterMst>,
                                    MasterApiOf<StillMst>, MasterApiOf<TitleMst>, MasterApiOf<PresentMst>})}));
    // Must come after the awaited request, as it reads from the same request manager.
    return BonusMasters::Read(api);
}

Pages ReceiveScenario(Player& player, int points)
{
    const auto masters = Prepare(player);
    SetPoints(player, "event", points);
    auto& events = Resolve<CommonEventManager>();
    Await(player, events.Request(EventCd, EventKind::ScenarioEvent));
    Await(player, Api::EventBonusReceiveRequest().Request(EventCd));

    // The server's answer names the bonuses by code alone, so each is looked up in the event
    // requested above. The dereference needs every code received to be in that event.
    std::vector<CommonEventManager::Base::Bonus> bonuses;
    for (const std::string& code : Resolve<ApiRequestManager>().Get<Api::EventBonusReceive>().bonus_list)
        bonuses.push_back(*events.ScenarioEvent()->FindBonusByEventBonusCode(code));
    Await(player, events.SetupBonusPopup(bonuses, masters));
    return events.ScenarioEventBonusPopupDataList();
}

Pages ReceiveParty(Player& player, int points)
{
    const auto masters = Prepare(player);
    SetPoints(player, "party", points);
    auto& party = Resolve<PartyEventManager>();
    Await(player, party.Request(EventCd));
    Await(player, Api::PartyEventBonusReceiveRequest().Request(EventCd, Api::PartyBonusReceive::Mypage));

    // As for the scenario event, each code received must be found in the party event requested
    // above.
    std::vector<PartyEventManager::Bonus> bonuses;
    for (const std::string& code : Resolve<ApiRequestManager>().Get<Api::PartyBonusReceive>().party_bonus_cds)
        bonuses.push_back(*party.partyEvent->bonus_list.GetBonusByBonsuCd(code));
    Await(player, party.SetupBonusPopup(bonuses, masters));
    return party.partyEventBonusPopupDataList;
}

Pages AllOfCollect(Player& player)
{
    const auto masters = Prepare(player);
    auto& collect = Resolve<CollectEventManager>();
    Await(player, collect.Request(EventCd));

    // Nothing is received from the server here: the answer to a use of items is put together by
    // hand, so no points are needed. It takes every collection bonus, but of the ordinary ones
    // just those whose group is "collection".
    Api::CollectItemUse use;
    for (const auto& bonus : collect.collectEvent->bonus_list.collection_bonus)
        use.collect_modal.collection_bonus_list.push_back({bonus.collect_bonus_cd});
    for (const auto& bonus : collect.collectEvent->bonus_list.bonus)
        if (bonus.bonus_group_type == "collection")
            use.collect_modal.bonus_list.push_back({bonus.bonus_cd});
    Await(player, collect.SetupBonusPopup(use, masters));
    return collect.collectEventBonusPopupDataList;
}

Pages StoryCard(Player& player)
{
    const auto masters = Prepare(player);
    const auto& cards = masters->cardMst.card_mst_list;
    const auto card = std::ranges::find_if(cards, [](const auto& any) { return !any.card_story_list.empty(); });
    if (card == cards.end())
        throw Failure("No card has a story.");

    // The bonus is made by hand around the first card that has a story, so it needs no event that
    // gives such a card. `OnAfterDeserialize` is called because no parser has filled this object.
    // The scenario event is still requested before the pages are set up.
    CommonEventManager::Base::Bonus bonus{.bonus_type = "seb"};
    bonus.present_list = {{.type = "card", .present_cd = card->card_cd, .card_cd = card->card_cd}};
    bonus.OnAfterDeserialize();
    auto& events = Resolve<CommonEventManager>();
    Await(player, events.Request(EventCd, EventKind::ScenarioEvent));
    Await(player, events.SetupBonusPopup({bonus}, masters));
    return events.ScenarioEventBonusPopupDataList();
}

void Show(Player& player, Pages pages, Action onFinished)
{
    const auto popup = player.Place<EventBonusPopupController>(EventBonusPopupController::Make());
    popup->Show(std::move(pages), std::move(onFinished));
    player.Settle();
}

void CloseAll(Player& player)
{
    // Stops as soon as no dialog is left. After 30 taps with one still open it throws, rather than
    // tap forever at a page that doesn't close.
    for (int tap = 0; tap < 30 && !View::Dialogs().empty(); ++tap)
    {
        player.Tap("NextBonus");
        player.Settle();
    }
    if (!View::Dialogs().empty())
        throw Failure("The bonus pages did not close.");
}

void UntilTheBoxIsCounted(Player& player)
{
    // Counts the presents in the server's save that have no time of receipt. It is counted once,
    // before the wait, so the target stays fixed while the client catches up.
    const auto waiting = std::ranges::count(player.server.Saved().presents, 0, &Sandbox::Present::receivedAt);
    const auto counted = [&] {
        // The home is looked up anew at each check, as it may not stand yet. The text given in its
        // absence never equals a number, so the wait goes on; with three presents waiting it ends
        // when the badge reads "3".
        const auto home = player.Find<App::CommonUI::EventTop::EventHomeController>();
        return home ? home->presentBoxButton->badge->GetText() : std::string("(no event home)");
    };
    player.Until(fmt::format("the present box counted as {}", waiting),
                 [&] { return counted() == std::to_string(waiting); });
}

}

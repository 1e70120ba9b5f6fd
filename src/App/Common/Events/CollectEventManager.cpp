/*
 * Holds the state of one current collect event and answers questions about it. A status request
 * fills the held masters and user records, finds the event by its code and then resolves the
 * selected route, stage or character from them. The queries read that shared state and fall back
 * to an empty, zero or null result while it is missing. The item icon and the code it belongs to
 * are kept as a pair, which the toast launch passes on. The deck methods compare a deck's
 * characters with the current event's combinations.
 */
#include "App/Common/Events/CollectEventManager.h"

#include "App/Common/Api/Request/CollectEventRequests.h"
#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Api/Response/Lookup.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Navigation/CollectEvent.h"
#include "App/Navigation/MyPage.h"
#include "Engine/Core/SceneObject.h"

namespace App::Common::Events
{

using EventRecord = CollectEventManager::EventRecord;
using PlayEventType = EventRecord::PlayEventType;

CollectEventManager& CollectEventManager::InstallBindings()
{
    auto& manager = Install<CollectEventManager>("CollectEventManager");
    // `Instance` runs this method on each call, so the interface is bound only while nothing
    // resolves for it.
    if (!TryResolve<ICollectEventPage>())
        Container::Current().Bind<ICollectEventPage>(&manager);
    return manager;
}

Routine CollectEventManager::RequestCollectMst()
{
    Api::CollectMstRequest request;
    co_await request.Request();
    collectMst = ReadMaster<Api::CollectMst>();
}

Routine CollectEventManager::Request()
{
    if (CheckEventCd())
        co_await Request(eventCd);
}

// The code is taken by value, so it outlives the suspension, and the overload above can pass
// `eventCd` itself although the same field is overwritten below.
Routine CollectEventManager::Request(std::string requestedCd)
{
    Api::CollectEventStatusRequest request;
    co_await request.Request(requestedCd);
    // `eventCd` is replaced only after a request that succeeded, so until then it still names the
    // earlier event.
    if (!TakeOutcome(request))
        co_return;

    eventCd = std::move(requestedCd);
    collectMst = ReadMaster<Api::CollectMst>();
    if (!collectMst)
        co_return;
    itemMst = ReadMaster<Api::ItemMst>();
    userStatus = ReadUser<Api::UserStatus>();
    collectUserStatus = ReadUser<Api::CollectUserStatus>();
    collectEvent = Within(collectMst, collectMst->GetCollectEventByEventCd(eventCd));
    // `ResolveSelections` reads both of these without a check, so neither may be null past this
    // point.
    if (!collectEvent || !collectUserStatus)
        co_return;

    ResolveSelections();
    // The icon is loaded only when the item differs from the one already held. Two events that
    // share an item, or a repeated request for one event, load it once.
    if (loadItemCd != collectEvent->item_cd && IsEventActive())
        co_await LoadCollectItemIconTexture();
}

void CollectEventManager::ResolveSelections()
{
    // Which selections are filled depends on the event type. A type without a case here leaves
    // them all as they were.
    switch (collectEvent->EventType())
    {
    case PlayEventType::Normal: ResolveRoute(false); break;
    case PlayEventType::Touch: ResolveRoute(true); break;
    case PlayEventType::Vote:
    case PlayEventType::Contribute:
        selectMypageCharaCd = collectUserStatus->mypage_disp_chara_cd;
        selectVoteChara = Within(collectEvent, collectEvent->FindVoteCharaByCharaCode(selectMypageCharaCd));
        break;
    default: break;
    }
}

void CollectEventManager::ResolveRoute(bool isTouch)
{
    // The lambda captures `this` and reads `selectRouteCd` when it is called, so the second call
    // below searches for the replaced code.
    const auto progressOfSelectedRoute = [this] {
        return Within(collectUserStatus,
                      Api::FindBy(collectUserStatus->touch_route_list,
                                  &Api::CollectUserStatus::TouchRoute::touch_route_cd, selectRouteCd));
    };

    selectRouteCd = collectUserStatus->touch_select_route_cd;
    selectTouchRoute = progressOfSelectedRoute();
    // Without progress on the selected route, the lowest route code is taken. With routes "02" and
    // "01" and no matching record, `selectRouteCd` becomes "01". The list must not be empty,
    // because the result of `min_element` is dereferenced at once. Only a touch event then looks
    // for progress again.
    if (!selectTouchRoute && !collectEvent->route_list.empty())
    {
        selectRouteCd = std::ranges::min_element(collectEvent->route_list, {}, &EventRecord::Route::route_cd)->route_cd;
        if (isTouch)
            selectTouchRoute = progressOfSelectedRoute();
    }
    selectRoute = Within(collectEvent, collectEvent->FindRouteByRouteCode(selectRouteCd));

    // Only touch events have a stage to resolve. The check for an empty list also protects the
    // call to `front` below.
    if (!isTouch || !selectTouchRoute || !selectRoute || selectRoute->stage_list.empty())
        return;
    // A stage number that the route lacks falls back to the first entry. Progress at stage 4 on a
    // route that lists stages 1 to 3 selects the first one listed.
    const auto* stage = selectRoute->FindStageByStageNo(selectTouchRoute->stage_no);
    selectRouteStage = Within(selectRoute, stage ? stage : &selectRoute->stage_list.front());
}

EventManager::EndedMessage CollectEventManager::GetEndedMessage() const
{
    // This tests the same condition as `EventEndAction`, so the message names the place that the
    // player is then taken to. Change both together.
    return {"COLLECT_EVENT_NOT_PERIOD_EVENT_ERROR_TITLE",
            IsEventRankingActive() ? "COLLECT_EVENT_NOT_PERIOD_EVENT_ERROR_MESSAGE_EVENT_MYPAGE"
                                   : "COLLECT_EVENT_NOT_PERIOD_EVENT_ERROR_MESSAGE_MYPAGE"};
}

void CollectEventManager::EventEndAction()
{
    if (IsEventRankingActive())
        Navigation::CollectEventMypage::ChangeScene(eventCd);
    else
        Navigation::MyPage::ChangeScene();
}

std::vector<EventRecord> CollectEventManager::ActiveEventList() const
{
    // Before a master is held the list is empty, so `IsAnyEventActive` answers false.
    return collectMst ? collectMst->ActiveEventList(Now()) : std::vector<EventRecord>();
}

std::vector<EventRecord> CollectEventManager::OpenEventList() const
{
    return collectMst ? collectMst->OpenEventList(Now()) : std::vector<EventRecord>();
}

int CollectEventManager::CollectItemCount() const
{
    if (!collectUserStatus || !IsAnyEventActive())
        return 0;
    // The difference is clamped, so it is never negative: 120 gained and 90 spent leave 30, while
    // 90 gained and 120 spent give 0.
    return std::max(collectUserStatus->total_get_collect_count - collectUserStatus->total_collect_count, 0);
}

int CollectEventManager::CollectUseCount() const
{
    // The ranking check also proves that `collectEvent` is set, so it has to come before the unit
    // count is read. A unit count of 0 would divide by zero below.
    if (!collectUserStatus || !IsEventRankingActive() || collectEvent->use_unit_count == 0)
        return 0;
    // Integer division drops a unit that is not complete: 250 items at 100 a unit count as 2.
    return collectUserStatus->total_collect_count / collectEvent->use_unit_count;
}

Routine CollectEventManager::Launch(std::string type, Action endCallback)
{
    // An empty code means that no icon has been loaded yet. The request then makes the first
    // active event the current one and may load its icon as well.
    if (loadItemCd.empty())
    {
        const std::vector<EventRecord> active = ActiveEventList();
        // With nothing to show, the callback still runs, so a caller waiting for it can go on.
        if (active.empty())
            co_return Invoke(endCallback);
        co_await Request(active.front().event_cd);
    }
    co_await launcher->Launch(std::move(type), collectItemImage, loadItemCd, std::move(endCallback));
}

std::optional<std::string> CollectEventManager::GetLastAcquisitionText(const std::string& type) const
{
    return launcher->GetLastAcquisitionText(type);
}

std::optional<std::string> CollectEventManager::LinkedEventCd() const
{
    if (!IsAnyEventActive() || !collectEvent || collectEvent->EventType() == PlayEventType::Election)
        return std::nullopt;
    return eventCd;
}

Routine CollectEventManager::LoadCollectItemIconTexture()
{
    // This handle and the copied item code belong to the coroutine, so they stay the same if
    // another request replaces `collectEvent` during the load.
    const Held<EventRecord> event = collectEvent;
    if (!event)
        co_return;
    const std::string itemCd = event->item_cd;
    // Picture and code are set together on delivery. If no picture arrives, the earlier pair
    // stays, and a later request can try again.
    co_await LoadItemIcon(itemCd, [this, itemCd](TexturePtr icon) {
        collectItemImage = std::move(icon);
        loadItemCd = itemCd;
    });
}

Routine CollectEventManager::LoadItemIcon(std::string itemCd, std::function<void(TexturePtr)> loaded)
{
    if (!itemMst)
        co_return;
    const std::string filename = itemMst->GetImageFilename(itemCd);

    // Asked before the load, which would change the answer. A package that was there already is
    // not unloaded here.
    const bool wasLoaded = packageDataManager->IsLoadPackage(Package::TextureItem);
    co_await packageDataManager->LoadPackageCoroutine({Package::TextureItem}, {.isAutoUnload = true});
    if (!wasLoaded)
        packageDataManager->UnloadPackage({Package::TextureItem}, true);

    const auto items = packageDataManager->FindPackage<ResourceDataRequest::PackageTextureItem>();
    // On this path `loaded` is never called, so callers cannot count on it.
    if (!items)
        co_return;
    co_await items->LoadThumbnail(std::move(loaded), filename);
}

void CollectEventManager::PlaySceneBgm(std::string_view sceneCd, const std::string& defaultBgmSoundCd) const
{
    PlayBgm(collectEvent ? collectEvent->FindBgm(sceneCd) : nullptr, defaultBgmSoundCd);
}

std::vector<std::string> CollectEventManager::GetDeckToCharaCdList(const Deck& deck, const Api::CardMst& cardMst)
{
    std::vector<std::string> charaCds;
    for (const Deck::Card& slot : deck.card_list)
    {
        // Empty slots and cards unknown to the master are skipped. Five slots with one empty and
        // one unknown give three codes, so an index here is not a slot number.
        if (const auto* card = slot.IsEmpty() ? nullptr : cardMst.GetByCardCd(slot.card_cd))
            charaCds.push_back(card->chara_cd);
    }
    return charaCds;
}

bool CollectEventManager::IsCombinationSkillActive(const Combination& combination, const Deck& deck,
                                                   const Api::CardMst& cardMst) const
{
    if (!collectEvent || !collectEvent->CombinationSkillFlg())
        return false;
    const std::vector<std::string> inDeck = GetDeckToCharaCdList(deck, cardMst);
    // Order and further characters do not matter: a deck of A, C and B meets the combination A and
    // B, but A twice does not. A combination without characters counts as met.
    return std::ranges::all_of(combination.chara_cd_list,
                               [&](const std::string& charaCd) { return Api::Contains(inDeck, charaCd); });
}

const CollectEventManager::Combination* CollectEventManager::FindActiveCombination(const Deck& deck,
                                                                                   const Api::CardMst& cardMst) const
{
    if (!collectEvent)
        return nullptr;
    // The result points into the list of `collectEvent`, so it must not be kept beyond that
    // record. The callers below use it at once or copy from it.
    return Api::FindIf(collectEvent->skill_bonus_list.combination_list, [&](const Combination& combination) {
        return IsCombinationSkillActive(combination, deck, cardMst);
    });
}

bool CollectEventManager::IsAnyCombinationSkillActive(const Deck& deck, const Api::CardMst& cardMst) const
{
    return FindActiveCombination(deck, cardMst) != nullptr;
}

std::vector<std::string> CollectEventManager::GetCombinationSkillActiveCharaCdList(const Deck& deck,
                                                                                   const Api::CardMst& cardMst) const
{
    const Combination* combination = FindActiveCombination(deck, cardMst);
    return combination ? combination->chara_cd_list : std::vector<std::string>();
}

}

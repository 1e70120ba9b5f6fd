/*
 * Handles the presses on the collect event's home page and the steps that follow the use of an
 * item. Some handlers just change the scene or open a dialog, while item use branches on the row
 * that kind points to. When an item dialog finishes, a chain runs: bonus effect, present badge,
 * then UpdateUI, which fetches the event again and redraws the page. The handlers read the page's
 * copies, collectEvent and userStatus, which UpdateUI replaces. Input is blocked along the chain
 * and released by its last callback.
 */
#include "App/Banner/BannerListController.h"
#include "App/CollectEvent/CollectEventCollectItemTransitionPopupController.h"
#include "App/CollectEvent/CollectEventMypageController.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/CollectEventRequests.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CollectEvent/CollectEventFeverScheduleModalController.h"
#include "App/CommonUI/CollectEvent/CollectEventFirstPresentModalController.h"
#include "App/CommonUI/CollectEvent/CollectEventGuideModalController.h"
#include "App/CommonUI/CollectEvent/CollectEventSelectCharaUseItemModalController.h"
#include "App/CommonUI/CollectEvent/CollectEventUseItemModalController.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/PresentBox.h"

// Where the buttons of the collect event's home page lead, item use by the kind of event, the bonuses that a use
// wins, the refresh after it, and the guide and first present of a first visit.
namespace App::CollectEvent
{

using CommonUI::UseItemModal::CollectEventUseItemModalCallbackParam;
using CommonUI::UseItemModal::CollectEventUseItemModalParam;
using Fever = Common::Api::CollectMst::CollectEvent::Fever;

void CollectEventMypageController::OnClickBackButton()
{
    Navigation::MyPage::ChangeScene();
}

void CollectEventMypageController::OnPresentBoxButton()
{
    Navigation::PresentBox::ChangeSceneAndSwitchItem();
}

// Collects the fevers into a new list and leaves the event's own list as it is. Item fevers and
// those that follow a character choice are left out; the dialog opens even if none remain.
void CollectEventMypageController::OnScheduleButton()
{
    std::vector<Fever> fevers;
    for (const Fever& fever : collectEvent->fever_list)
        if (fever.Type() != Fever::FeverType::Item && !fever.IsAfterCharaSelectFever())
            fevers.push_back(fever);
    feverScheduleModal->SetupToShow(fevers, collectEvent->collect_item_name);
}

void CollectEventMypageController::OnRankingButton()
{
    Navigation::CollectEventRanking::ChangeScene();
}

void CollectEventMypageController::OnHelpButton()
{
    // An event of a kind without a row gets the help page of Normal. That row is in the table, so
    // KindOf cannot return null here.
    const CollectEventKind& help = kind ? *kind : *KindOf(PlayEventType::Normal);
    webViewModal->ShowSitePage(help.helpPage, help.wording.helpTitle);
}

void CollectEventMypageController::OnChangePartnerButton()
{
    Navigation::CollectEventChangePartner::ChangeScene(param.eventCd);
}

void CollectEventMypageController::OnBonusListButton()
{
    Navigation::CollectEventBonusList::ChangeScene();
}

void CollectEventMypageController::OnGetItemButton()
{
    // Started on the popup and not on this page, so the routine belongs to the component that it
    // fills.
    collectItemTransitionPopup->StartRoutine(collectItemTransitionPopup->SetupToShow());
}

void CollectEventMypageController::OnLpButton()
{
    Navigation::CollectEventVoteLp::ChangeScene(collect->collectEvent->event_cd);
}

// Goes one of three ways: the touch game has its own scene, a kind without votes gets the plain
// item dialog, and a kind with votes gets the dialog that also chooses a character. An event
// without a row does nothing.
void CollectEventMypageController::OnUseItemButton()
{
    if (!kind)
        return;
    CollectEventUseItemModalParam useParam;
    useParam.eventCd = collect->eventCd;
    useParam.itemName = collectEvent->collect_item_name;
    // The count as it stands before this use; the refresh afterwards overwrites userStatus.
    useParam.before = userStatus->total_collect_count;
    useParam.useUnitCount = collectEvent->use_unit_count;
    useParam.unit = collectEvent->unit;
    const auto finished = Bind(this, &CollectEventMypageController::OnUseItemFinished);
    // Tested ahead of the item data, which the touch scene is not given.
    if (kind->type == PlayEventType::Touch)
        return Navigation::CollectEventTouchGame::ChangeScene(false, 0);
    // Both dialogs are handed the items themselves, so both must be present before either is set
    // up.
    if (!itemOfItemMst || !itemOfItemList)
        return;
    // In the table this leaves Normal, since Touch has already returned; Vote and Contribute go on
    // below.
    if (!kind->hasVotes)
    {
        useItemModal->ConsumeModalInit(*itemOfItemMst, *itemOfItemList, collect->collectItemImage, finished, {},
                                       useParam);
        useItemModal->Show();
        return;
    }
    selectCharaUseItemModal->SelectCharaModalInit(*itemOfItemMst, *itemOfItemList, masters->charaMst, voiceMst,
                                                  collectVoteThumbnailList, resultCharaThumbnailList, finished, {},
                                                  useParam, collectRankingVoteStatus);
    selectCharaUseItemModal->Show();
    // Stays set through the bonus effect and the refresh, until the last callback of
    // OnUseItemFinished clears it.
    isOpeningSelectCharaUseItemModal = true;
}

// The finished callback of both item dialogs. Nesting keeps the order: the refresh begins when the
// bonus popup has closed, or at once if there is no bonus to show, and input opens after the page
// has been redrawn.
void CollectEventMypageController::OnUseItemFinished(CommonUI::UseItemModal::UseItemResult result)
{
    // A null result, or one of another type, gives a null pointer here, and the chain goes on with
    // an empty CollectItemUse.
    const auto* used = dynamic_cast<const CollectEventUseItemModalCallbackParam*>(result.get());
    const Common::Api::CollectItemUse collectItemUse = used ? used->collectItemUse : Common::Api::CollectItemUse();
    StartRoutine(StartBonusEffect(collectItemUse, Guard(this, [this] {
                                      // The bonus popup may have come in between, so the refresh
                                      // sets its own block.
                                      ui->InputNG();
                                      RefreshPresentBadge();
                                      StartRoutine(UpdateUI(Guard(this, [this] {
                                          ui->InputOK();
                                          if (kind && kind->hasVotes)
                                              isOpeningSelectCharaUseItemModal = false;
                                      })));
                                  })));
}

// Fetches the masters that bonuses need when the first bonus turns up, not when the page opens.
// Later calls return at once. After a failure the flag is still false, so the next bonus tries
// again.
Routine CollectEventMypageController::LoadRewardMasters()
{
    if (hasRewardMasters)
        co_return;
    Common::Api::CollectEventMypageRequest request;
    co_await request.RequestMst();
    if (!request.IsSucceeded())
        co_return;
    // Extends a copy and then swaps the pointer, so whoever still holds the previous set keeps it
    // unchanged. The flag is set after the swap, when the full set is in place.
    auto all = std::make_shared<Common::Events::BonusMasters>(*masters);
    all->storySpecialMst = api->Get<Common::Api::StorySpecialMst>();
    all->letterMst = api->Get<Common::Api::LetterMst>();
    all->stillMst = api->Get<Common::Api::StillMst>();
    all->titleMst = api->Get<Common::Api::TitleMst>();
    all->presentMst = api->Get<Common::Api::PresentMst>();
    masters = all;
    hasRewardMasters = true;
}

// Shows what a use has won. With nothing to show, closeAction runs at once; otherwise the popup
// receives it. The answer is taken by value because the routine can outlive the caller's local.
Routine CollectEventMypageController::StartBonusEffect(Common::Api::CollectItemUse collectItemUse, Action closeAction)
{
    ui->InputNG();
    if (!Common::Events::CollectEventManager::IsGetBonusPopup(collectItemUse))
        co_return Invoke(closeAction);
    co_await LoadRewardMasters();
    // LoadRewardMasters returns no result, so the flag tells whether the masters are there.
    if (!hasRewardMasters)
        co_return; // The request layer's notice has taken over.
    // Awaited because it prepares collectEventBonusPopupDataList, which the next lines test and
    // show.
    co_await collect->SetupBonusPopup(collectItemUse, masters);
    if (collect->collectEventBonusPopupDataList.empty())
        co_return Invoke(closeAction); // No code of the answer named a bonus of the event.
    bonusPopup->Show(collect->collectEventBonusPopupDataList, std::move(closeAction));
}

// Makes two requests in turn: the first renews the event manager's data, the second gets the
// page's bonus list and vote status. The callback runs after both have succeeded and the page has
// been redrawn.
Routine CollectEventMypageController::UpdateUI(Action callback)
{
    co_await collect->Request();
    if (!collect->isSucceeded)
        co_return;
    // Replaced after the request has succeeded, so a failed one leaves the page with its previous
    // data.
    collectEvent = *collect->collectEvent;
    userStatus = *collect->collectUserStatus;
    isEventActive = collect->IsEventActive();
    // Route and stage are copied into the page, and the pointers given to SetupUI lead to these
    // copies, not to the manager's data. A missing one becomes a null pointer there.
    selectRoute = collect->selectRoute ? std::optional(*collect->selectRoute) : std::nullopt;
    selectRouteStage = collect->selectRouteStage ? std::optional(*collect->selectRouteStage) : std::nullopt;

    Common::Api::CollectEventMypageRequest request;
    co_await request.Request(collect->eventCd, collectEvent->EventType());
    if (!request.IsSucceeded())
        co_return;
    SetupUI(*collectEvent, selectRoute ? &*selectRoute : nullptr, selectRouteStage ? &*selectRouteStage : nullptr,
            *userStatus, false);
    bonusEarlyList = api->Get<Common::Api::CollectBonusEarlyList>();
    // Other kinds have no vote status to fetch. OnUseItemButton passes this one to the character
    // dialog, so the next vote starts from the renewed status.
    if (kind && kind->hasVotes)
        collectRankingVoteStatus = api->Get<Common::Api::CollectRankingVoteStatus>();
    {
        // Started first and awaited last, so the two bonus loads can overlap instead of running
        // one after the other. The steps below wait for both.
        const RoutineHandle next = StartRoutine(SetNextBonusItem(*collectEvent, *userStatus, {}));
        co_await SetEarlyOrRankingBonusItem(*collectEvent, bonusEarlyList);
        co_await next;
    }
    // The bonus and the banners show while the event is active, and the end panel takes their
    // place afterwards.
    earlyRankingBonusObject->SetActive(isEventActive);
    bannerListController->Owner()->SetActive(isEventActive);
    eventEndPanel->SetActive(!isEventActive);
    Invoke(callback);
}

// Finishes when Open does; the action is moved into the guide, so it must not be used here
// afterwards.
Routine CollectEventMypageController::ShowGuidModal(Action closeEndAction)
{
    co_await guideModal->Open(CommonUI::CollectEvent::CollectEventGuideModalController::Guide::ChangePartner,
                              param.eventCd, std::move(closeEndAction));
}

// Opens the dialog from the callback of Launch, not beside it, so the present is not shown ahead
// of the "get" call. The page's next voice is passed along as the dialog's callback.
void CollectEventMypageController::ShowFirstPresentModal()
{
    ui->InputNG();
    StartRoutine(collect->Launch(
        "get", Guard(this, [this] {
            // Either the master or the item may be missing; the picture name and the description
            // then fall back as needed. The item's name and first_bonus come from the event and do
            // not depend on the master.
            const auto* item = collect->itemMst ? collect->itemMst->GetByItemCd(collectEvent->item_cd) : nullptr;
            firstPresentModal->StartRoutine(firstPresentModal->SetupToShow(
                collect->itemMst ? collect->itemMst->GetImageFilename(collectEvent->item_cd) : std::string(),
                collectEvent->collect_item_name, collectEvent->get_collect_item_conf.first_bonus,
                item ? item->description : std::string(),
                kind ? language->LocalizeText(kind->wording.firstPresentBottom) : std::string(),
                Bind(this, &CollectEventMypageController::ChangeNextVoice)));
        })));
}

}

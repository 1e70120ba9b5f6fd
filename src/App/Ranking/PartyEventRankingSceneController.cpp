/*
 * Fills the party event's ranking screen, looking up an event first if the manager has none.
 * Initialize then runs the package load, the scene unload and the ranking request at the same time
 * and waits for all three before reading an answer. The player's own standing and the pages of
 * rows are written next, and the fade-in comes last. The packages are released when the component
 * is destroyed.
 */
#include "App/Ranking/PartyEventRankingSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/PartyEventRequests.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Ranking
{

namespace
{

namespace Api = Common::Api;
using namespace CommonUI::Ranking;

constexpr char Bgm[] = "1002";

}

// Takes the first event of the active ranking list. If the list is empty nothing is requested, and
// Initialize checks partyEvent again to find out.
Routine PartyEventRankingSceneController::FindEvent()
{
    co_await partyEvents->RequestPartyMst();
    const auto events = partyEvents->ActiveEventRankingList();
    if (!events.empty())
        co_await partyEvents->Request(events.front().event_cd);
}

Routine PartyEventRankingSceneController::Initialize()
{
    ui->InputNG();
    if (!partyEvents->partyEvent)
        co_await FindEvent();
    if (!partyEvents->partyEvent)
    {
        partyEvents->ShowEventEndedError();
        co_return;
    }
    // Kept as a copy, taken before the waits, so the request doesn't depend on the manager's event
    // staying in place.
    eventCode = partyEvents->partyEvent->event_cd;

    // The three run side by side from this frame; the answers are read once all have ended.
    const RoutineHandle load = StartRoutine(packages->LoadPackageCoroutine(packageList, {.isAutoUnload = true}));
    const RoutineHandle unload = sceneManager->UnloadScenes();
    // Lives in this routine's frame while the request runs, so the routine must wait for it before
    // leaving, even if another step fails.
    Api::PartyEventRankingRequest request;
    const RoutineHandle sent = StartRoutine(request.Request(eventCode, RankingRequestLimit));
    // The order of these waits doesn't matter: with steps of 1, 2 and 3 seconds the total is about
    // 3, not 6.
    co_await load;
    co_await unload;
    co_await sent;
    if (!request.IsSucceeded())
        co_return; // The request layer's notice takes over.

    // Shared and const, so the pager can hold the same master data without it being changed.
    const auto cardMst = std::make_shared<const Api::CardMst>(api->Get<Api::CardMst>());
    const auto titleMst = std::make_shared<const Api::TitleMst>(api->Get<Api::TitleMst>());
    const auto status = api->Get<Api::PartyUserStatus>();
    const auto ranking = api->Get<Api::PartyRankingList>();

    infomationText->SetActive(partyEvents->IsEventActive());
    // The manager's own status, from its last request.
    myRankText->SetText(partyEvents->DisplayRank());
    // Below 1 the text is a plain "0", which also covers negative totals; from 1 on the number
    // goes through the comma format.
    myLovePoint->SetText(status.total_party_point < 1 ? "0" : language->Format("NUM_COMMA", status.total_party_point));
    // One accessor serves both lists, so ranked rows and border rows show the same figure.
    const auto points = [](const Api::PartyRankingList::RankingInfo& row) { return row.party_point; };
    co_await pager->SetupRanking({.family = RankingFamily::PartyEvent,
                                  .rows = RowsOf(ranking.ranking_list, points),
                                  .borderRows = RowsOf(ranking.border_ranking_list, points),
                                  .cardMst = cardMst,
                                  .titleMst = titleMst});

    header->SetUpHeaderUI(language->LocalizeText(LocalizeKey::Title));
    footer->SetUp(FooterTab::None);
    ui->ShowHeaderFooter();
    sound->PlayBgm(Bgm, true);
    co_await ui->FadeInAndWait();
    ui->InputOK();
}

void PartyEventRankingSceneController::OnDestroyed()
{
    // The manager may be unset by the time the component is destroyed, hence the check.
    if (packages)
        packages->UnloadPackage(packageList, true);
}

}

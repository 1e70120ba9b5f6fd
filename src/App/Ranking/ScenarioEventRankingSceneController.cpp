/*
 * Runs the scenario event's ranking scene, which shows an overall ranking, a grid of partners or
 * both, depending on the event's user_ranking_type. Initialize finds the event, loads the
 * textures, sends one ranking request and then calls SetupAll, SetupPartner or both, which read
 * the stored responses through api. A partner's cell leads to the detail scene, and the tab index
 * in the scene's argument brings the player back to the right side.
 */
#include "App/Ranking/ScenarioEventRankingSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/ScenarioEventRequests.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Ranking
{

namespace
{

namespace Api = Common::Api;
using namespace CommonUI::Ranking;
using RankingType = Api::EventMst::ScenarioEvent::RankingType;
using Common::Events::EventType;
using Common::ResourceDataRequest::PackageTextureChara;

constexpr char DefaultBgm[] = "1002";

// Tells whether the character textures are needed; an event of type NormalOnly goes without them.
bool HasPartnerRanking(std::string_view type)
{
    return type == RankingType::NormalPartner || type == RankingType::PartnerOnly;
}

}

// True in the span after the event has closed while its ranking can still be seen. The setup
// methods pick their closing texts by it.
bool ScenarioEventRankingSceneController::IsRankingOnly() const
{
    return !events->IsEventActive() && events->IsEventRankingActive();
}

Routine ScenarioEventRankingSceneController::Initialize()
{
    ui->InputNG();
    // The argument is optional: without one, sceneParam keeps its value and the later tab choice
    // is skipped.
    if (const auto argument = sceneManager->GetArgument<SceneParam>())
        sceneParam = *argument;
    view.SetupTabs();
    // The overall tab is the starting point; an event with only partners changes it further down.
    view.SetTabSelect(static_cast<int>(Tab::All));
    // Opened where no event has been asked for in this run, the facade fetches the one it was set to.
    if (!events->ScenarioEvent() && !events->eventCd.empty())
    {
        co_await events->Request(events->eventCd, events->eventKind);
        if (!events->IsSucceeded())
            co_return; // A notice takes over.
    }
    const auto event = events->ScenarioEvent();
    // Reached without an event also when no code was set and so nothing was requested.
    if (!event)
    {
        events->ShowEventEndedError();
        co_return;
    }
    eventCode = event->event_cd;
    co_await sceneManager->UnloadScenes();

    const std::string& rankingType = event->user_ranking_type;
    // Has to be decided before the load below, since SetupPartner later looks for this package to
    // get its thumbnails.
    if (HasPartnerRanking(rankingType))
        packageList.push_back(Package::TextureChara);
    packageList.push_back(Package::TextureCard);
    packageList.push_back(Package::TextureTitle);
    co_await packages->LoadPackageCoroutine(packageList, {.isAutoUnload = true});
    packages->UnloadPackage(packageList, true);

    Api::EventRankingRequest request;
    co_await request.Request(eventCode, event->EventTypeCd(), RankingRequestLimit);
    if (!request.IsSucceeded())
        co_return; // The request layer's notice takes over.

    if (rankingType == RankingType::NormalOnly)
    {
        // With a single ranking there is nothing to switch between, so the tab row goes away.
        view.tabRow->SetActive(false);
        co_await SetupAll();
    }
    else if (rankingType == RankingType::PartnerOnly)
    {
        view.tabRow->SetActive(false);
        view.SetTabSelect(static_cast<int>(Tab::His));
        co_await SetupPartner();
    }
    else if (rankingType == RankingType::NormalPartner)
    {
        view.tabRow->SetActive(true);
        co_await SetupAll();
        co_await SetupPartner();
        // Applied only after both sides are filled, and only here, as the other types have one
        // side. The detail scene's Back passes 1 for this.
        if (sceneParam && sceneParam->tabIndex)
            SetTabSelect(*sceneParam->tabIndex);
    }

    // The code and kind are copied into the callback, so going back doesn't depend on this
    // controller's fields.
    header->SetUpHeaderUI(language->LocalizeText(LocalizeKey::Title),
                          {.backButtonCb = [code = eventCode, kind = events->eventKind] {
                              Navigation::ScenarioEventMypage::ChangeScene(code, kind);
                          }});
    footer->SetUp(FooterTab::None);
    ui->ShowHeaderFooter();
    events->PlaySceneBgm("Ranking", DefaultBgm);
    co_await ui->FadeInAndWait();
    ui->InputOK();
}

// Fills the overall side from responses that are already stored, so it must follow the successful
// request in Initialize.
Routine ScenarioEventRankingSceneController::SetupAll()
{
    cardMst = std::make_shared<const Api::CardMst>(api->Get<Api::CardMst>());
    titleMst = std::make_shared<const Api::TitleMst>(api->Get<Api::TitleMst>());
    const auto status = api->Get<Api::EventUserStatus>();
    const auto ranking = api->Get<Api::EventRankingList>();

    const bool isPartnerEvent = events->ScenarioEvent()->EventTypeCd() == EventType::Partner;
    // The closing text needs both conditions: a partner event whose ranking alone is still open.
    // Any other case gets the normal caution.
    view.infomationText->SetText(language->LocalizeText(isPartnerEvent && IsRankingOnly()
                                                            ? LocalizeKey::ScenarioEventRankingEndCautionText
                                                            : LocalizeKey::ScenarioEventRankingCautionText));
    // A partner event always shows its text, others only while they run. An event of another type
    // that has ended thus sets the normal caution but hides it.
    view.infomationText->Owner()->SetActive(isPartnerEvent || events->IsEventActive());
    view.myRankText->SetText(events->DisplayRank());
    // Totals below 1 are written as a plain 0; a total of 1234 goes through the number format.
    view.myLovePoint->SetText(status.total_event_p < 1 ? "0" : language->Format("NUM_COMMA", status.total_event_p));

    const auto points = [](const Api::EventRankingList::RankingInfo& row) { return row.event_minigame_p; };
    co_await view.pager->SetupRanking({.family = RankingFamily::ScenarioEvent,
                                       .rows = RowsOf(ranking.ranking_list, points),
                                       .borderRows = RowsOf(ranking.border_ranking_list, points),
                                       .cardMst = cardMst,
                                       .titleMst = titleMst,
                                       .isNoRanking = events->IsEventRankingCountingActive()});
}

// Makes one cell for each ranked partner that the master knows. Thumbnails are awaited one after
// another, so the cells keep the order of rank_list.
Routine ScenarioEventRankingSceneController::SetupPartner()
{
    view.infomationTextPartner->SetText(
        language->LocalizeText(IsRankingOnly() ? LocalizeKey::ScenarioEventPartnerRankingEndCautionText
                                               : LocalizeKey::ScenarioEventRankingCautionText));
    view.infomationTextPartner->Owner()->SetActive(true);
    // Both cells are on only while the loop adds the partners' cells; they are turned off again at
    // the end so that they don't show in the grid themselves.
    view.rankingCharaCell->Owner()->SetActive(true);
    view.rankingCharaLargeCell->Owner()->SetActive(true);
    const auto partnerStatus = api->Get<Api::EventRankingPartnerStatus>();
    // Emptied first, so a repeated call doesn't pile up textures of earlier cells.
    eventRankingCharaThumbnailList.clear();

    // Decided once from the whole list, so all cells have one size: a count equal to
    // LargeCellRange still gets large cells, one more gets small ones. Partners skipped below are
    // counted too.
    const bool isLarge = std::ssize(partnerStatus.rank_list) <= CharaGridLook::LargeCellRange;
    const auto package = packages->FindPackage<PackageTextureChara>();
    // Held in a local for the whole loop, because the iterator into event_chara is still used
    // after each co_await.
    const auto event = events->ScenarioEvent();
    for (const Api::EventRankingPartnerStatus::RankInfo& rank : partnerStatus.rank_list)
    {
        const auto chara = std::ranges::find(event->event_chara, rank.event_chara_cd,
                                             &Api::EventMst::ScenarioEvent::EventChara::event_chara_cd);
        // A partner that the master lacks has no picture to show.
        if (chara == event->event_chara.end())
            continue;
        const Ref<RankingCharaCell> cell = view.AddCharaCell(isLarge, GridLook);
        TexturePtr thumbnail;
        if (package)
        {
            // Writes into thumbnail by reference, which works because the load is awaited before
            // the variable goes out of scope. Without a package the texture stays null and the
            // cell is still made.
            const auto keep = [&thumbnail](TexturePtr texture) { thumbnail = std::move(texture); };
            co_await (isLarge ? package->LoadScenarioRankingCharaLargeThumbnail(keep, chara->chara_cd)
                              : package->LoadScenarioRankingCharaThumbnail(keep, chara->chara_cd));
        }
        eventRankingCharaThumbnailList.push_back(thumbnail);
        cell->Thumbnail->SetTexture(thumbnail);
        cell->RankText->SetText(
            CharaRankText(*language, events->IsEventRankingCountingActive(), rank.rank, rank.RankinFlg(), false));
        // The code is captured by value: rank belongs to a local list that is gone by the time of
        // a tap.
        cell->ThumbnailButton->onClick.Add(
            [code = rank.event_chara_cd] { Navigation::ScenarioEventRankingCharaDetail::ChangeScene({code}); });
    }
    view.rankingCharaCell->Owner()->SetActive(false);
    view.rankingCharaLargeCell->Owner()->SetActive(false);
}

}

#include "App/Ranking/ScenarioEventRankingCharaDetailSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/ScenarioEventRequests.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Ranking
{

namespace
{

namespace Api = Common::Api;
using namespace CommonUI::Ranking;

constexpr char DefaultBgm[] = "1002";

}

Routine ScenarioEventRankingCharaDetailSceneController::Initialize()
{
    ui->InputNG();
    sceneParam = sceneManager->GetArgumentOrDefault<SceneParam>();
    const auto event = events->ScenarioEvent();
    if (!event)
    {
        events->ShowEventEndedError();
        co_return;
    }
    eventCode = event->event_cd;
    co_await sceneManager->UnloadScenes();

    const auto chara = std::ranges::find(event->event_chara, sceneParam.eventCharaCd,
                                         &Api::EventMst::ScenarioEvent::EventChara::event_chara_cd);
    const std::string charaCd = chara == event->event_chara.end() ? std::string() : chara->chara_cd;
    if (!charaCd.empty())
    {
        view.characterViewController->Show(charaCd, EyeBlinkState::AlwaysOpened);
        co_await Until([this] { return view.characterViewController->IsReady(); });
    }

    co_await packages->LoadPackageCoroutine(packageList, {.isAutoUnload = true});
    packages->UnloadPackage(packageList, true);

    Api::EventRankingCharaDetailRequest request;
    co_await request.Request(eventCode, sceneParam.eventCharaCd, event->EventTypeCd(), RankingRequestLimit);
    if (!request.IsSucceeded())
        co_return; // The request layer's notice takes over.

    const auto cardMst = std::make_shared<const Api::CardMst>(api->Get<Api::CardMst>());
    const auto charaMst = api->Get<Api::CharaMst>();
    const auto titleMst = std::make_shared<const Api::TitleMst>(api->Get<Api::TitleMst>());
    const auto ranking = api->Get<Api::EventRankingPartnerList>();
    const auto partnerStatus = api->Get<Api::EventRankingPartnerStatus>();
    if (const Api::CharaMst::Chara* record = charaMst.GetByCharaCd(charaCd))
        view.charaNameText->SetText(record->chara_fullname);
    const Api::EventRankingPartnerStatus::RankInfo* own =
        partnerStatus.GetRankInfoByEventCharaCd(sceneParam.eventCharaCd);

    const bool isRankingOnly = !events->IsEventActive() && events->IsEventRankingActive();
    view.cautionText->SetText(
        language->LocalizeText(isRankingOnly ? LocalizeKey::RankingEndCautionText : LocalizeKey::RankingCautionText));
    if (isRankingOnly)
        view.cautionText->SetAlignment(TextAnchor::LowerLeft);

    const bool isCounting = events->IsEventRankingCountingActive();
    view.myRankText->SetText(CharaRankText(*language, isCounting, own ? own->rank : 0, own && own->RankinFlg(), true));
    const int points = own ? own->minigame_p : 0;
    view.myLovePoint->SetText(points < 1 ? "0" : language->Format("NUM_COMMA", points));

    const auto value = [](const Api::EventRankingPartnerList::RankingInfo& row) { return row.event_minigame_p; };
    co_await view.pager->SetupRanking({.family = RankingFamily::ScenarioEvent,
                                       .rows = RowsOf(ranking.ranking_list, value),
                                       .borderRows = RowsOf(ranking.border_ranking_list, value),
                                       .cardMst = cardMst,
                                       .titleMst = titleMst,
                                       .isNoRanking = isCounting});

    header->SetUpHeaderUI(language->LocalizeText(LocalizeKey::Title),
                          {.backButtonCb = [] { Navigation::ScenarioEventRanking::ChangeScene({.tabIndex = 1}); }});
    footer->SetUp(FooterTab::None);
    ui->ShowHeaderFooter();
    events->PlaySceneBgm("Ranking", DefaultBgm);
    co_await ui->FadeInAndWait();
    ui->InputOK();
}

}

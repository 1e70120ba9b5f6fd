#include "App/Ranking/CollectEventRankingCharaDetailSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/CollectEventRequests.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/Ranking/CollectEventRankingSceneController.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Ranking
{

namespace
{

namespace Api = Common::Api;
using namespace CommonUI::Ranking;

constexpr char DefaultBgm[] = "1002";

}

Routine CollectEventRankingCharaDetailSceneController::Initialize()
{
    ui->InputNG();
    sceneParam = sceneManager->GetArgumentOrDefault<SceneParam>();
    const auto event = events->collectEvent;
    if (!event)
    {
        events->ShowEventEndedError();
        co_return;
    }
    eventCode = event->event_cd;
    co_await sceneManager->UnloadScenes();

    const std::string_view titleKey = CollectRankingTitleKey(event->EventType());
    useUnitCount = event->use_unit_count;
    const auto voteChara = std::ranges::find(event->vote_chara_list, sceneParam.collectVoteCharaCd,
                                             &Api::CollectMst::CollectEvent::VoteChara::collect_vote_chara_cd);
    const std::string charaCd = voteChara == event->vote_chara_list.end() ? std::string() : voteChara->chara_cd;
    if (!charaCd.empty())
    {
        view.characterViewController->Show(charaCd, EyeBlinkState::AlwaysOpened);
        co_await Until([this] { return view.characterViewController->IsReady(); });
    }

    co_await packages->LoadPackageCoroutine(packageList, {.isAutoUnload = true});
    packages->UnloadPackage(packageList, true);

    Api::CollectEventRankingCharaDetailRequest request;
    co_await request.Request(eventCode, sceneParam.collectVoteCharaCd, event->EventType(), RankingRequestLimit);
    if (!request.IsSucceeded())
        co_return; // The request layer's notice takes over.

    const auto cardMst = std::make_shared<const Api::CardMst>(api->Get<Api::CardMst>());
    const auto charaMst = api->Get<Api::CharaMst>();
    const auto titleMst = std::make_shared<const Api::TitleMst>(api->Get<Api::TitleMst>());
    const auto ranking = api->Get<Api::CollectRankingVoteList>();
    const auto voteStatus = api->Get<Api::CollectRankingVoteStatus>();
    if (const Api::CharaMst::Chara* record = charaMst.GetByCharaCd(charaCd))
        view.charaNameText->SetText(record->chara_fullname);

    const auto own = std::ranges::find(voteStatus.rank_list, sceneParam.collectVoteCharaCd,
                                       &Api::CollectRankingVoteStatus::RankInfo::collect_vote_chara_cd);
    const bool hasOwn = own != voteStatus.rank_list.end();
    const bool isCounting = events->IsEventRankingCountingActive();
    view.myRankText->SetText(
        CharaRankText(*language, isCounting, hasOwn ? own->rank : 0, hasOwn && own->RankinFlg(), true));
    view.myLovePoint->SetText(CollectCountText(*language, hasOwn ? own->ranking_vote_count : 0, useUnitCount));

    const CollectRankingTexts* texts = CollectRankingTextsOf(event->EventType());
    if (texts)
    {
        view.myPointLabel->SetText(language->LocalizeText(texts->itemLabel));
        view.cautionText->SetText(language->LocalizeText(texts->detailAttention));
    }
    if (!events->IsEventActive() && events->IsEventRankingActive())
        view.cautionText->SetText(language->LocalizeText(LocalizeKey::EndAtentionText));

    const auto count = [unit = useUnitCount](const Api::CollectRankingVoteList::RankingBase& row) {
        return ShownCount(row.vote_count, unit);
    };
    co_await view.pager->SetupRanking({.family = RankingFamily::CollectEventVote,
                                       .rows = RowsOf(ranking.ranking_list, count),
                                       .borderRows = RowsOf(ranking.border_ranking_list, count),
                                       .cardMst = cardMst,
                                       .titleMst = titleMst,
                                       .isNoRanking = isCounting,
                                       .countLabel = texts ? language->LocalizeText(texts->cellItemLabel) : ""});

    header->SetUpHeaderUI(titleKey.empty() ? std::string() : language->LocalizeText(titleKey),
                          {.backButtonCb = [] { Navigation::CollectEventRanking::ChangeScene({{.tabIndex = 1}}); }});
    footer->SetUp(FooterTab::None);
    ui->ShowHeaderFooter();
    events->PlaySceneBgm("Ranking", DefaultBgm);
    co_await ui->FadeInAndWait();
    ui->InputOK();
}

}

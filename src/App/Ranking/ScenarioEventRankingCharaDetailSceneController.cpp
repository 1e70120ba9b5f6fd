/*
 * Supplies what the shared detail scene needs to show one partner's ranking of a scenario event.
 * FindDetail reads the scene's argument and keeps the event, RequestRanking uses both to fetch and
 * convert the rows, and Back returns to the event's ranking. FindDetail therefore has to run
 * first.
 */
#include "App/Ranking/ScenarioEventRankingCharaDetailSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/ScenarioEventRequests.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Ranking
{

namespace Api = Common::Api;
using namespace CommonUI::Ranking;

std::optional<ScenarioEventRankingCharaDetailSceneController::Detail> ScenarioEventRankingCharaDetailSceneController::
    FindDetail()
{
    sceneParam = sceneManager->GetArgumentOrDefault<SceneParam>();
    event = events->ScenarioEvent();
    if (!event)
        return std::nullopt;
    // An unknown partner doesn't stop the scene: charaCd stays empty, while the event's code and
    // texts are still returned.
    const auto chara = std::ranges::find(event->event_chara, sceneParam.eventCharaCd,
                                         &Api::EventMst::ScenarioEvent::EventChara::event_chara_cd);
    return Detail{.eventCode = event->event_cd,
                  .charaCd = chara == event->event_chara.end() ? std::string() : chara->chara_cd,
                  .family = RankingFamily::ScenarioEvent,
                  .titleKey = LocalizeKey::Title,
                  .cautionKey = LocalizeKey::RankingCautionText,
                  .endCautionKey = LocalizeKey::RankingEndCautionText,
                  .endCautionAlignment = TextAnchor::LowerLeft};
}

Routine ScenarioEventRankingCharaDetailSceneController::RequestRanking(
    Detail detail, std::shared_ptr<std::optional<Standing>> standing)
{
    Api::EventRankingCharaDetailRequest request;
    co_await request.Request(detail.eventCode, sceneParam.eventCharaCd, event->EventTypeCd(), RankingRequestLimit);
    // The result is left untouched on failure, so an empty optional stays empty and tells the
    // caller that there is no standing.
    if (!request.IsSucceeded())
        co_return;

    const auto ranking = api->Get<Api::EventRankingPartnerList>();
    const auto partnerStatus = api->Get<Api::EventRankingPartnerStatus>();
    // Null when the player has no record for this partner; rank and points then become 0 and
    // isRankedIn false.
    const Api::EventRankingPartnerStatus::RankInfo* own =
        partnerStatus.GetRankInfoByEventCharaCd(sceneParam.eventCharaCd);
    const int points = own ? own->minigame_p : 0;
    const auto value = [](const Api::EventRankingPartnerList::RankingInfo& row) { return row.event_minigame_p; };
    *standing = Standing{.rank = own ? own->rank : 0,
                         .isRankedIn = own && own->RankinFlg(),
                         .countText = points < 1 ? "0" : language->Format("NUM_COMMA", points),
                         .rows = RowsOf(ranking.ranking_list, value),
                         .borderRows = RowsOf(ranking.border_ranking_list, value)};
}

void ScenarioEventRankingCharaDetailSceneController::Back()
{
    // Asks for tab 1 by index. The ranking scene applies it only for events that have both the
    // overall and the partner ranking.
    Navigation::ScenarioEventRanking::ChangeScene({.tabIndex = 1});
}

}

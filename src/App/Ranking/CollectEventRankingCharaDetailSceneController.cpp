/*
 * Supplies the collect event's share of the character ranking detail screen: which event and texts
 * to show, the standings from the server, and the way back. FindDetail has to run before
 * RequestRanking, because it fills the scene parameter, the event and the unit that the request
 * and the counts rely on.
 */
#include "App/Ranking/CollectEventRankingCharaDetailSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/CollectEventRequests.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Ranking
{

namespace Api = Common::Api;
using namespace CommonUI::Ranking;

std::optional<CollectEventRankingCharaDetailSceneController::Detail> CollectEventRankingCharaDetailSceneController::
    FindDetail()
{
    sceneParam = sceneManager->GetArgumentOrDefault<SceneParam>();
    event = events->collectEvent;
    // Without a current event there is no detail, and the unit keeps its former value.
    if (!event)
        return std::nullopt;
    useUnitCount = event->use_unit_count;
    const auto voteChara = std::ranges::find(event->vote_chara_list, sceneParam.collectVoteCharaCd,
                                             &Api::CollectMst::CollectEvent::VoteChara::collect_vote_chara_cd);
    const CollectRankingTexts* texts = CollectRankingTextsOf(event->EventType());
    // A character that the event does not list still yields a detail, with an empty character
    // code. A kind outside the text table likewise gets empty labels, while the end caution is the
    // same for all kinds.
    return Detail{.eventCode = event->event_cd,
                  .charaCd = voteChara == event->vote_chara_list.end() ? std::string() : voteChara->chara_cd,
                  .family = RankingFamily::CollectEventVote,
                  .titleKey = CollectRankingTitleKey(event->EventType()),
                  .pointLabelKey = texts ? texts->itemLabel : "",
                  .cellCountLabelKey = texts ? texts->cellItemLabel : "",
                  .cautionKey = texts ? texts->detailAttention : "",
                  .endCautionKey = LocalizeKey::EndAtentionText};
}

Routine CollectEventRankingCharaDetailSceneController::RequestRanking(Detail detail,
                                                                      std::shared_ptr<std::optional<Standing>> standing)
{
    Api::CollectEventRankingCharaDetailRequest request;
    co_await request.Request(detail.eventCode, sceneParam.collectVoteCharaCd, event->EventType(), RankingRequestLimit);
    // On failure the caller's standing is left untouched.
    if (!request.IsSucceeded())
        co_return;

    const auto ranking = api->Get<Api::CollectRankingVoteList>();
    const auto voteStatus = api->Get<Api::CollectRankingVoteStatus>();
    const auto own = std::ranges::find(voteStatus.rank_list, sceneParam.collectVoteCharaCd,
                                       &Api::CollectRankingVoteStatus::RankInfo::collect_vote_chara_cd);
    // If the list has no row for this character, the standing becomes rank 0, not ranked in, with
    // a count of 0.
    const bool hasOwn = own != voteStatus.rank_list.end();
    // Ranking rows and border rows share this conversion, so their figures are in the same unit.
    const auto count = [unit = useUnitCount](const Api::CollectRankingVoteList::RankingBase& row) {
        return ShownCount(row.vote_count, unit);
    };
    *standing = Standing{.rank = hasOwn ? own->rank : 0,
                         .isRankedIn = hasOwn && own->RankinFlg(),
                         .countText = CollectCountText(*language, hasOwn ? own->ranking_vote_count : 0, useUnitCount),
                         .rows = RowsOf(ranking.ranking_list, count),
                         .borderRows = RowsOf(ranking.border_ranking_list, count)};
}

void CollectEventRankingCharaDetailSceneController::Back()
{
    // Index 1 is the character tab, where the tile that opens this screen sits.
    Navigation::CollectEventRanking::ChangeScene({{.tabIndex = 1}});
}

}

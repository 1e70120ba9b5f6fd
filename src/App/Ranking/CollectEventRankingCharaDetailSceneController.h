/*
 * Declares the collect event's version of the shared character ranking detail screen, which
 * overrides the base's steps for finding, requesting and going back.
 */
#pragma once

#include "App/Common/Events/CollectEventManager.h"
#include "App/Navigation/CollectEvent.h"
#include "App/Ranking/CollectEventRankingSceneController.h"
#include "App/Ranking/EventRankingCharaDetailScene.h"

namespace App::Ranking
{

/// The players who voted for one character of the current collect event.
class CollectEventRankingCharaDetailSceneController
    : public EventRankingCharaDetailScene<Common::Events::CollectEventManager>
{
public:
    using SceneParam = Navigation::CollectEventRankingCharaDetail::SceneParam;

    // The text table behind CollectRankingTextsOf spells out these same three keys as literals, so
    // a renamed key has to change in both places.
    struct LocalizeKey : CollectRankingKeys
    {
        static constexpr char AtentionText[] = "COLLECT_EVENT_RANKING_CHARA_DETAIL_ATTENTION_TEXT";
        static constexpr char TouchAtentionText[] = "COLLECT_EVENT_RANKING_CHARA_DETAIL_TOUCH_ATTENTION_TEXT";
        static constexpr char VoteAtentionText[] = "COLLECT_EVENT_RANKING_CHARA_DETAIL_VOTE_ATTENTION_TEXT";
    };

protected:
    std::optional<Detail> FindDetail() override;
    Routine RequestRanking(Detail detail, std::shared_ptr<std::optional<Standing>> standing) override;
    void Back() override;

private:
    SceneParam sceneParam;
    // Set by FindDetail and read again by RequestRanking, which dereferences it without a check.
    Common::Events::Held<Common::Api::CollectMst::CollectEvent> event;
    int useUnitCount = 0;
};

Node CollectEventRankingCharaDetailLayout(CollectEventRankingCharaDetailSceneController& c);

}

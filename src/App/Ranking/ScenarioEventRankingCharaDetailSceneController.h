/*
 * Declares the scenario event's variant of the partner detail scene, which overrides three hooks
 * of a shared base and keeps the scene's argument and the event between them.
 */
#pragma once

#include "App/Common/Events/CommonEventManager.h"
#include "App/Navigation/ScenarioEvent.h"
#include "App/Ranking/EventRankingCharaDetailScene.h"

namespace App::Ranking
{

/// One partner's ranking of a partner event, with the partner's standing picture.
class ScenarioEventRankingCharaDetailSceneController
    : public EventRankingCharaDetailScene<Common::Events::CommonEventManager>
{
public:
    using SceneParam = Navigation::ScenarioEventRankingCharaDetail::SceneParam;

    struct LocalizeKey
    {
        static constexpr char Title[] = "SCENARIO_EVENT_RANKING_TITLE";
        static constexpr char ScenarioEventRankingPageText[] = "SCENARIO_EVENT_RANKING_PAGE_TEXT";
        // This key and the two after it are the collect event's, so rewording those texts changes
        // both events.
        static constexpr char ScenarioEventRankingNoRankingText[] = "COLLECT_EVENT_RANKING_NO_RANKING_TEXT";
        static constexpr char RankingOutsideRange[] = "COLLECT_EVENT_RANKING_OUTSIDE_RANGE";
        static constexpr char RankingNumberFormat[] = "COLLECT_EVENT_RANKING_NUMBER_FORMAT";
        static constexpr char RankingCautionText[] = "SCENARIO_EVENT_PARTNER_RANKING_CHARA_DETAIL_CAUTION_TEXT";
        static constexpr char RankingEndCautionText[] = "SCENARIO_EVENT_PARTNER_RANKING_END_CHARA_DETAIL_CAUTION_TEXT";
    };

protected:
    std::optional<Detail> FindDetail() override;
    // The result goes out through standing, since a Routine is awaited without a value. The shared
    // pointer keeps the optional alive while the request is under way.
    Routine RequestRanking(Detail detail, std::shared_ptr<std::optional<Standing>> standing) override;
    void Back() override;

private:
    // Both are set by FindDetail and read by RequestRanking; event is dereferenced there without a
    // test.
    SceneParam sceneParam;
    Common::Events::Held<Common::Events::CommonEventManager::Base::EventRecord> event;
};

Node ScenarioEventRankingCharaDetailLayout(ScenarioEventRankingCharaDetailSceneController& c);

}

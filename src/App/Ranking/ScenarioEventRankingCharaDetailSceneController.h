#pragma once

#include "App/Common/Events/CommonEventManager.h"
#include "App/Navigation/ScenarioEvent.h"
#include "App/Ranking/EventRankingViews.h"

namespace App::Common::Chrome
{
class HeaderController;
class FooterController;
}

namespace App::Ranking
{

/// One partner's ranking of a partner event, with the partner's standing picture.
class ScenarioEventRankingCharaDetailSceneController : public Component
{
public:
    using SceneParam = Navigation::ScenarioEventRankingCharaDetail::SceneParam;

    struct LocalizeKey
    {
        static constexpr char Title[] = "SCENARIO_EVENT_RANKING_TITLE";
        static constexpr char ScenarioEventRankingPageText[] = "SCENARIO_EVENT_RANKING_PAGE_TEXT";
        static constexpr char ScenarioEventRankingNoRankingText[] = "COLLECT_EVENT_RANKING_NO_RANKING_TEXT";
        static constexpr char RankingOutsideRange[] = "COLLECT_EVENT_RANKING_OUTSIDE_RANGE";
        static constexpr char RankingNumberFormat[] = "COLLECT_EVENT_RANKING_NUMBER_FORMAT";
        static constexpr char RankingCautionText[] = "SCENARIO_EVENT_PARTNER_RANKING_CHARA_DETAIL_CAUTION_TEXT";
        static constexpr char RankingEndCautionText[] = "SCENARIO_EVENT_PARTNER_RANKING_END_CHARA_DETAIL_CAUTION_TEXT";
    };

    EventRankingDetailView view;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();

    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> sceneManager;
    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<Common::Events::CommonEventManager> events;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;

    SceneParam sceneParam;
    std::string eventCode;
    const std::vector<Package> packageList{Package::TextureCard, Package::TextureTitle};
};

Node ScenarioEventRankingCharaDetailLayout(ScenarioEventRankingCharaDetailSceneController& c);

}

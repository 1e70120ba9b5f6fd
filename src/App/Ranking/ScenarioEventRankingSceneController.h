/*
 * Declares the component behind a scenario event's ranking scene. OnStart launches Initialize as a
 * routine, and SetupAll and SetupPartner are separate routines for the two kinds of ranking; all
 * three are private, so callers cannot start them. The public view receives the tab index that
 * SetTabSelect passes on.
 */
#pragma once

#include "App/Common/Api/Response/Ranking.h"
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

/// A scenario event's rankings: the players overall, one ranking a partner, or both on two tabs.
class ScenarioEventRankingSceneController : public Component
{
public:
    using SceneParam = Navigation::ScenarioEventRanking::SceneParam;

    enum class Tab
    {
        All,
        His
    };

    enum class Category
    {
        Single,
        Multi
    };

    struct LocalizeKey
    {
        static constexpr char Title[] = "SCENARIO_EVENT_RANKING_TITLE";
        static constexpr char ScenarioEventRankingPageText[] = "SCENARIO_EVENT_RANKING_PAGE_TEXT";
        static constexpr char ScenarioEventRankingCautionText[] = "SCENARIO_EVENT_RANKING_CAUTION_TEXT";
        static constexpr char ScenarioEventRankingEndCautionText[] = "SCENARIO_EVENT_RANKING_END_CAUTION_TEXT";
        static constexpr char ScenarioEventPartnerRankingEndCautionText[] =
            "SCENARIO_EVENT_PARTNER_RANKING_END_CAUTION_TEXT";
        // These last three keys start with COLLECT_EVENT, so a search by this event's own prefix
        // misses them.
        static constexpr char ScenarioEventRankingNoRankingText[] = "COLLECT_EVENT_RANKING_NO_RANKING_TEXT";
        static constexpr char RankingNumberFormat[] = "COLLECT_EVENT_RANKING_NUMBER_FORMAT";
        static constexpr char RankingOutsideRange[] = "COLLECT_EVENT_RANKING_OUTSIDE_RANGE";
    };

    // Both sizes keep nearly the same proportions: 168 / 276 and 248 / 408 each come to about
    // 0.61. Change width and height together to keep it so.
    static constexpr CharaGridLook GridLook{.normalCellSize = {168, 276}, .largeCellSize = {248, 408}};

    /// The tab of the tiles' detail or of the overall list.
    void SetTabSelect(int index) { view.SetTabSelect(index); }

    EventRankingView view;

protected:
    // OnStart cannot wait, so the setup runs on as a routine after it has returned.
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    Routine SetupAll();
    Routine SetupPartner();
    /// The event has ended while its ranking still shows.
    bool IsRankingOnly() const;

    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> sceneManager;
    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<Common::Events::CommonEventManager> events;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;

    // Empty until a parameter has been stored, so test it before reading.
    std::optional<SceneParam> sceneParam;
    std::string eventCode;
    // Shared read-only handles: the masters stay alive for as long as this component holds them.
    std::shared_ptr<const Common::Api::CardMst> cardMst;
    std::shared_ptr<const Common::Api::TitleMst> titleMst;
    std::vector<Package> packageList;
    std::vector<TexturePtr> eventRankingCharaThumbnailList;
};

Node ScenarioEventRankingLayout(ScenarioEventRankingSceneController& c);

}

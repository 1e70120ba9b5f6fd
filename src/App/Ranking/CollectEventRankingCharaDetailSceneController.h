#pragma once

#include "App/Common/Events/CollectEventManager.h"
#include "App/Navigation/CollectEvent.h"
#include "App/Ranking/EventRankingViews.h"

namespace App::Common::Chrome
{
class HeaderController;
class FooterController;
}

namespace App::Ranking
{

/// The players who voted for one character of the current collect event.
class CollectEventRankingCharaDetailSceneController : public Component
{
public:
    using SceneParam = Navigation::CollectEventRankingCharaDetail::SceneParam;

    struct LocalizeKey
    {
        static constexpr char Title[] = "COLLECT_EVENT_RANKING_TITLE";
        static constexpr char VoteTitle[] = "COLLECT_EVENT_RANKING_VOTE_TITLE";
        static constexpr char RankingOutsideRange[] = "COLLECT_EVENT_RANKING_OUTSIDE_RANGE";
        static constexpr char RankingNumberFormat[] = "COLLECT_EVENT_RANKING_NUMBER_FORMAT";
        static constexpr char CollectEventRankingPageText[] = "COLLECT_EVENT_RANKING_PAGE_TEXT";
        static constexpr char CollectEventRankingNoRankingText[] = "COLLECT_EVENT_RANKING_NO_RANKING_TEXT";
        static constexpr char ItemText[] = "COLLECT_EVENT_RANKING_ITEM_TEXT";
        static constexpr char ItemTouchText[] = "COLLECT_EVENT_RANKING_ITEM_TOUCH_TEXT";
        static constexpr char ItemVoteText[] = "COLLECT_EVENT_RANKING_ITEM_VOTE_TEXT";
        static constexpr char AtentionText[] = "COLLECT_EVENT_RANKING_CHARA_DETAIL_ATTENTION_TEXT";
        static constexpr char TouchAtentionText[] = "COLLECT_EVENT_RANKING_CHARA_DETAIL_TOUCH_ATTENTION_TEXT";
        static constexpr char VoteAtentionText[] = "COLLECT_EVENT_RANKING_CHARA_DETAIL_VOTE_ATTENTION_TEXT";
        static constexpr char EndAtentionText[] = "COLLECT_EVENT_RANKING_END_ATTENTION_TEXT";
    };

    void OnClickRightButton() { view.pager->OnClickRightButton(); }
    void OnClickLeftButton() { view.pager->OnClickLeftButton(); }
    void OnClickBorderButton() { view.pager->OnClickBorderButton(); }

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
    Inject<Common::Events::CollectEventManager> events;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;

    SceneParam sceneParam;
    std::string eventCode;
    int useUnitCount = 0;
    const std::vector<Package> packageList{Package::TextureCard, Package::TextureTitle};
};

Node CollectEventRankingCharaDetailLayout(CollectEventRankingCharaDetailSceneController& c);

}

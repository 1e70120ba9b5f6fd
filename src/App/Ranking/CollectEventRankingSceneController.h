#pragma once

#include "App/Common/Api/Response/Ranking.h"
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

/// What the collect event's kinds call their figures on the ranking screens. Kinds outside the table keep the
/// template's texts.
struct CollectRankingTexts
{
    using PlayEventType = Common::Api::CollectMst::CollectEvent::PlayEventType;

    PlayEventType type;
    const char* titleKey;
    const char* itemLabel;
    const char* cellItemLabel;
    const char* attention;
    const char* detailAttention;
    /// Of a character's tile; only vote and contribute events have them.
    const char* charaCountTitle;
};

/// The keys that the collect event's ranking screens share.
struct CollectRankingKeys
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
    static constexpr char EndAtentionText[] = "COLLECT_EVENT_RANKING_END_ATTENTION_TEXT";
};

/// Null for a kind without texts.
const CollectRankingTexts* CollectRankingTextsOf(CollectRankingTexts::PlayEventType type);
/// The screen's title key, empty for the kinds without one.
std::string_view CollectRankingTitleKey(CollectRankingTexts::PlayEventType type);
/// Shown count of a status figure: a negative one reads "0".
std::string CollectCountText(LanguageManager& language, std::int64_t count, int unit);

/// The collect event's players by the items they used, and the vote characters with their ranks.
class CollectEventRankingSceneController : public Component
{
public:
    using SceneParam = Navigation::CollectEventRanking::SceneParam;

    enum class Tab
    {
        All,
        His
    };

    struct LocalizeKey : CollectRankingKeys
    {
        static constexpr char CharaCellVoteText[] = "COLLECT_EVENT_RANKING_CHARA_CELL_VOTE_ITEM_TEXT";
        static constexpr char AtentionText[] = "COLLECT_EVENT_RANKING_ATTENTION_TEXT";
        static constexpr char TouchAtentionText[] = "COLLECT_EVENT_RANKING_TOUCH_ATTENTION_TEXT";
        static constexpr char VoteAtentionText[] = "COLLECT_EVENT_RANKING_VOTE_ATTENTION_TEXT";
    };

    static constexpr CharaGridLook GridLook{.normalCellSize = {160, 260}, .largeCellSize = {252, 400}};

    void SetTabSelect(int index) { view.SetTabSelect(index); }
    void OnClickCharaCellButton(const Common::Api::CollectRankingVoteStatus::RankInfo& rank);

    EventRankingView view;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    Routine SetupAll();
    Routine SetupHis();
    std::string RankText(int rank, bool isRankedIn, bool isSignChecked) const;
    std::string AttentionKey() const;

    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> sceneManager;
    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<Common::Events::CollectEventManager> events;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;

    std::optional<SceneParam> sceneParam;
    std::string eventCode;
    int useUnitCount = 0;
    std::vector<Package> packageList;
    std::vector<TexturePtr> charaThumbnailList;
};

Node CollectEventRankingLayout(CollectEventRankingSceneController& c);

}

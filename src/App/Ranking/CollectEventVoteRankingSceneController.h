/*
 * Declares the vote ranking screen in three layers: a row, a list that makes rows, and the scene
 * controller that loads the data and drives both. The controller passes the answer's lists to the
 * list view, which clones its row templates and lets each copy fill itself. The public Refs are
 * the widgets these classes write to, while the injected managers supply the event, the texts and
 * the pictures.
 */
#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Ranking.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/Navigation/CollectEvent.h"

namespace App::Common::Chrome
{
// Named here just as arguments of Inject and Ref; the .cpp includes the full headers where it
// calls them.
class HeaderController;
class FooterController;
}

namespace App::Common::Manager
{
class PackageLoadImageCacheManager;
}

namespace App::CommonUI
{
class SwitchToggle;
class ToggleButtonGroup;
}

namespace App::Ranking
{

/// One character or group of a vote event, with the votes it has had.
class CollectEventVoteRankingCell : public Component
{
public:
    struct LocalizeKey
    {
        // A key for LanguageManager, not the text to show.
        static constexpr char ItemVoteText[] = "COLLECT_EVENT_RANKING_CELL_ITEM_VOTE_TEXT";
    };

    enum class Rank
    {
        First = 1,
        Second,
        Third
    };

    static Node Make(bool isGroup);

    // The character's code comes separately because the record holds only the vote's own code for
    // it.
    void SetUpSolo(const Common::Api::CollectRankingVoteChara::CharaRankingInfo& record, const std::string& charaCd,
                   const std::string& name);
    // Takes the picture from the record's group code and the current event's code.
    void SetUpGroup(const Common::Api::CollectRankingVoteChara::GroupRankingInfo& record, const std::string& name);
    void SetUpRanking(int rank);

    /// None, first, second, third, other.
    Ref<CommonUI::SwitchToggle> crown;
    // Written only for ranks whose mark is Other; the crown alone stands for the rest.
    Ref<CommonText> rankingCount;
    Ref<CommonText> voteCount;
    Ref<CommonText> nameText;
    Ref<CommonText> countLabel;
    Ref<RawImage> image;

private:
    void SetUpCommon(const std::string& name, int rank, int votes);
    // The kind names the package that the path belongs to, so the two must be chosen together.
    void ShowImage(Package kind, const std::string& path);

    Inject<LanguageManager> languageManager;
    Inject<Common::Manager::PackageLoadImageCacheManager> packageLoadImageCacheManager;
    // Used for group pictures only; solo rows don't need the event.
    Inject<Common::Events::CollectEventManager> events;
};

class CollectEventVoteRankingListViewController : public Component
{
public:
    // Adds rows without removing earlier ones, so a second call would show each entry twice. Needs
    // a current event.
    void InitializeSoloRanking(const std::vector<Common::Api::CollectRankingVoteChara::CharaRankingInfo>& records,
                               const Common::Api::CharaMst& charaMst);
    void InitializeGroupRanking(const std::vector<Common::Api::CollectRankingVoteChara::GroupRankingInfo>& records);

    // Templates: each Initialize method switches its own off, then activates every copy it places
    // under the parent.
    Ref<CollectEventVoteRankingCell> soloCellBase;
    Ref<SceneObject> soloCellParent;
    Ref<CollectEventVoteRankingCell> groupCellBase;
    Ref<SceneObject> groupCellParent;

private:
    Inject<Common::Events::CollectEventManager> events;
};

/// The characters of a vote event, and their groups, by the votes they have had.
class CollectEventVoteRankingSceneController : public Component
{
public:
    using SceneParam = Navigation::CollectEventVoteRanking::SceneParam;

    // The values serve as tab indices: Solo is 0 and Group is 1, in the order in which the buttons
    // are given to the toggle group.
    enum class Tab
    {
        Solo,
        Group
    };

    struct LocalizeKey
    {
        static constexpr char Title[] = "COLLECT_EVENT_RANKING_VOTE_TITLE";
        static constexpr char VoteAtentionText[] = "COLLECT_EVENT_RANKING_VOTE_RANKING_CAUTION_TEXT";
    };

    void OnClickTabSoloButton();
    void OnClickTabGroupButton();
    void SetTabSelect(int index);

    Ref<CommonUI::ToggleButtonGroup> tabGroup;
    Ref<CommonButton> leftTabButton;
    Ref<CommonButton> rightTabButton;
    Ref<SceneObject> soloView;
    Ref<SceneObject> groupView;
    // Shown while the ranking is being counted, in place of both lists.
    Ref<SceneObject> noRankingObject;
    Ref<CommonText> rankingAttentionText;
    Ref<CollectEventVoteRankingListViewController> listView;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();

    // Keeps the answers, which Initialize fetches by their type.
    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> sceneManager;
    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<Common::Events::CollectEventManager> events;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;

    // Empty until Initialize has found a current event.
    std::string eventCode;
    // The packages that the rows' pictures come from: characters for solo rows, the event's for
    // group rows.
    const std::vector<Package> packageList{Package::TextureChara, Package::TextureEventCollectEvent};
    std::vector<Ref<SceneObject>> tabContentObjectList;
};

Node CollectEventVoteRankingLayout(CollectEventVoteRankingSceneController& c);

}

#pragma once

#include "App/Common/Api/Response/Friend.h"
#include "App/Common/Api/Response/Ranking.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/CommonUI/Ranking/RankingCell.h"
#include "App/CommonUI/Theme/Lists.h"

#include <array>

namespace App::Common::Chrome
{
class HeaderController;
class FooterController;
}

namespace App::CommonUI
{
class ToggleButtonGroup;
}

namespace App::CommonUI::ItemDetail
{
class CardSimpleDetailModalController;
}

namespace App::Ranking
{

/// A tab's rows, of which only those that show are made: a ranking of thousands costs little more than its records.
class RankingRowList : public DataListView<CommonUI::Ranking::RankingRowData>
{
public:
    /// Rows are as tall as their introductions make them.
    void SetRows(std::vector<CommonUI::Ranking::RankingRowData> rows);

    std::shared_ptr<const Common::Api::CardMst> cardMst;
    std::shared_ptr<const Common::Api::TitleMst> titleMst;
    std::function<void(const CommonUI::Ranking::RankingRowData&)> onProfile;
    std::function<void(const CommonUI::Ranking::RankingRowData&)> onLeaderCard;

protected:
    float CellHeightAtIndex(int index) override { return heights.at(static_cast<std::size_t>(index)); }

private:
    std::vector<float> heights;
};

class RankingRowCell : public ListViewCell<CommonUI::Ranking::RankingRowData>
{
public:
    void UpdateContent(const CommonUI::Ranking::RankingRowData& itemData) override;

    Ref<CommonUI::Ranking::RankingCell> row;

private:
    /// A copy of the template is wired once, at its first row.
    bool isWired = false;
};

/// The game-wide rankings of charm and of the mini-game, this week's and of all time, each with the player's own rank.
class RankingSceneController : public Component
{
public:
    enum class Status
    {
        None,
        Initalize,
        Select,
        End,
        Error
    };

    struct LocalizeKey
    {
        static constexpr char SceneTitle[] = "RANKING_TITLE";
        static constexpr char RankingDateTime[] = "RANKING_DATE_TIME";
        static constexpr char RankingOutsideRange[] = "RANKING_OUTSIDE_RANGE";
        static constexpr char RankingNumberFormat[] = "RANKING_NUMBER_FORMAT";
    };

    using Category = Common::Api::FriendStatus::RankingData::Category;
    using Period = Common::Api::FriendStatus::RankingData::Period;

    /// One tab's list.
    struct ListViewInfo
    {
        Ref<SceneObject> Parent;
        Ref<RankingRowList> rows;
        int Count = 0;
    };

    /// What a tab lists and whose own rank it shows, in the tabs' order.
    struct TabInfo
    {
        Common::Api::RankingList::Category category;
        bool isWeekly;
        Category ownCategory;
        Period ownPeriod;
        const char* tabKey;
    };

    static constexpr std::size_t TabCount = 4;
    static const std::array<TabInfo, TabCount>& Tabs();
    /// The player's own place in the tab's ranking, or that the player is outside it.
    static std::string OwnRankText(LanguageManager& language, const Common::Api::FriendStatus& status,
                                   const TabInfo& tab);

    void OnClickTabButton();
    void OnClickProfileButton(const CommonUI::Ranking::RankingRowData& row);
    void ShowCardSimpleModal(const Common::Api::CardMst::Card& card, int charm, bool canIllustChange);

    Status CurrentStatus() const { return currentStatus; }

    Ref<CommonUI::ToggleButtonGroup> tabButtonGroup;
    std::array<Ref<CommonButton>, TabCount> tabButtons;
    std::array<Ref<CommonText>, TabCount> myRankTexts;
    std::array<ListViewInfo, TabCount> listViewInfos;
    Ref<CommonText> dateText;
    Ref<SceneObject> aggregateNotice;
    Ref<CommonUI::ItemDetail::CardSimpleDetailModalController> cardSimpleDetailModal;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    void Fill(ListViewInfo& info, const std::vector<Common::Api::RankingList::RankingInfo::UserInfo>* users);
    void RenewAggregateNotice();

    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> sceneManager;
    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<SystemSoundManager> sound;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;

    const std::vector<Package> packageList{Package::TextureCard, Package::TextureTitle};
    Status currentStatus = Status::None;
    std::shared_ptr<const Common::Api::CardMst> cardMst;
    std::shared_ptr<const Common::Api::TitleMst> titleMst;
};

Node RankingLayout(RankingSceneController& c);

}

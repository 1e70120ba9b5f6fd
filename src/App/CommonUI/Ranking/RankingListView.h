#pragma once

#include "App/CommonUI/Ranking/RankingCell.h"

#include <memory>

namespace App::CommonUI::ItemDetail
{
class CardSimpleDetailModalController;
}

namespace App::CommonUI::Ranking
{

/// At most a hundred rows, made on the first page and refilled as the pages turn.
class RankingListView : public Component
{
public:
    /// The masters may be null.
    void Initialize(const std::vector<RankingRowData>& rows, std::shared_ptr<const Common::Api::CardMst> cardMst,
                    std::shared_ptr<const Common::Api::TitleMst> titleMst);
    void UpdateRankingCell(const std::vector<RankingRowData>& rows, int pageNum);
    bool IsAllCellAvatarImageLoaded() const;
    /// Given to every row, now and on later fills.
    void SetCountLabel(std::string text);

    Ref<RankingCell> cellBase;
    Ref<SceneObject> cellParent;
    std::vector<Ref<RankingCell>> cellList;
    Ref<ItemDetail::CardSimpleDetailModalController> cardSimpleDetailModal;

private:
    void ShowCardDetail(const Ref<RankingCell>& cell);

    std::shared_ptr<const Common::Api::CardMst> cardMst;
    std::shared_ptr<const Common::Api::TitleMst> titleMst;
    std::string countLabel;
};

/// The rows standing at the reward thresholds, in a dialog of their own.
class RankingBorderModalContent : public Component
{
public:
    Ref<SceneObject> CellParent;
};

class RankingBorderModalController : public Component
{
public:
    static Node Make(RankingCell::Look rowLook);

    /// Makes the content anew at each opening. The rows take no tap.
    void SetupToShow(const std::vector<RankingRowData>& borderRows, const RankingFamilyInfo& family,
                     const Common::Api::CardMst* cardMst, const std::string& countLabel = {});

    Ref<RankingCell> cellBase;
    Ref<RankingBorderModalContent> modalContent;

private:
    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonModalController> frame;
};

/// The list with its arrows, page text, border button and no-ranking notice, which the owning scene sets up once its
/// rows are known.
class RankingPager : public Component
{
public:
    struct Setup
    {
        RankingFamily family;
        std::vector<RankingRowData> rows;
        std::vector<RankingRowData> borderRows;
        std::shared_ptr<const Common::Api::CardMst> cardMst;
        std::shared_ptr<const Common::Api::TitleMst> titleMst;
        /// Such as the ranking tally: the notice in place of the rows.
        bool isNoRanking = false;
        std::string countLabel;
    };

    /// Ends once the list is ready, for a family that waits for the avatars after they have come.
    Routine SetupRanking(Setup setup);

    void OnClickRightButton();
    void OnClickLeftButton();
    void OnClickBorderButton();

    int PageNum() const { return pageNum; }
    int MaxPageNum() const { return maxRankingPageNum; }

    Ref<RankingListView> listView;
    Ref<SceneObject> listObject;
    Ref<SceneObject> noRankingObject;
    Ref<CommonButton> rightButton;
    Ref<CommonButton> leftButton;
    Ref<CommonButton> borderButton;
    Ref<CommonText> pageText;
    Ref<RankingBorderModalController> borderModalController;

private:
    void ShowPage();
    void SetPageText(int pageCount);

    Inject<LanguageManager> languageManager;
    std::optional<Setup> setup;
    int pageNum = 1;
    int maxRankingPageNum = MaxRankingPageNum;
};

/// The area of a paged ranking; `rowLook` shapes the rows.
Node RankingPagerLayout(Ref<RankingPager>& pager, RankingCell::Look rowLook);
/// The pager's border and card dialogs, for the screen itself: there they cover all of it, so that nothing beside
/// the pager, such as a tab that hides it, takes a tap while one is open.
std::vector<Node> RankingPagerDialogs(RankingPager& pager, RankingCell::Look rowLook);

}

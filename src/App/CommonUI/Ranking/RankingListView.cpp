/*
 * Drives a paged ranking list and its border dialog. SetupRanking stores the setup, has the list
 * view create the cells of the first page and connects the buttons. Page turns change pageNum and
 * refill those same cells instead of making new ones. The list view shares ownership of the
 * masters, because it hands the cells raw pointers at each refill. The border dialog creates rows
 * of its own from the same setup.
 */
#include "App/CommonUI/Ranking/RankingListView.h"

#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"

namespace App::CommonUI::Ranking
{

// The list

void RankingListView::Initialize(const std::vector<RankingRowData>& rows,
                                 std::shared_ptr<const Common::Api::CardMst> cards,
                                 std::shared_ptr<const Common::Api::TitleMst> titles)
{
    cardMst = std::move(cards);
    titleMst = std::move(titles);
    cellBase->Owner()->SetActive(false);
    // The first page is the fullest, so its cells are enough for later pages too.
    const std::size_t count = std::min(rows.size(), static_cast<std::size_t>(MaxRankingCellNum));
    for (std::size_t index = 0; index < count; ++index)
    {
        const Ref<RankingCell> cell = Instantiate(cellBase, cellParent);
        cell->Owner()->SetActive(true);
        // Added once per cell. SetUp clears only the profile button's handlers, so page turns
        // neither drop nor double this one.
        if (cell->leaderCardThumbnailButton)
            cell->leaderCardThumbnailButton->onClick.Add(Guard(this, [this, cell] { ShowCardDetail(cell); }));
        cell->SetUp(rows[index], cardMst.get(), titleMst.get());
        cell->SetCountLabel(countLabel);
        cellList.push_back(cell);
    }
}

void RankingListView::UpdateRankingCell(const std::vector<RankingRowData>& rows, int pageNum)
{
    for (std::size_t cellIndex = 0; cellIndex < cellList.size(); ++cellIndex)
    {
        const Ref<RankingCell>& cell = cellList[cellIndex];
        const std::size_t index = RowIndex(pageNum, static_cast<int>(cellIndex));
        // On a page that is not full, the cells past the last row are hidden. They keep their old
        // record until a page fills them again.
        cell->Owner()->SetActive(index < rows.size());
        if (index < rows.size())
            cell->SetUp(rows[index], cardMst.get(), titleMst.get());
    }
}

bool RankingListView::IsAllCellAvatarImageLoaded() const
{
    // A null cell counts as loaded and an empty list gives true, so neither can hold up the wait
    // in SetupRanking.
    return std::ranges::all_of(cellList, [](const Ref<RankingCell>& cell) { return !cell || cell->IsAvatarLoaded(); });
}

void RankingListView::SetCountLabel(std::string text)
{
    // Kept as well as applied, because SetupRanking calls this before Initialize has created the
    // cells, which then read the stored text.
    countLabel = std::move(text);
    for (const Ref<RankingCell>& cell : cellList)
        cell->SetCountLabel(countLabel);
}

void RankingListView::ShowCardDetail(const Ref<RankingCell>& cell)
{
    // The row's record of the moment: the page may have turned since the row was made.
    const Common::Api::RankingRow::CardInfo& leader = cell->Row().leaderCard;
    // With no card master or an unknown code, the tap does nothing.
    const Common::Api::CardMst::Card* card = cardMst ? cardMst->GetByCardCd(leader.card_cd) : nullptr;
    if (!card || !cardSimpleDetailModal)
        return;
    cardSimpleDetailModal->Show(*card, leader.parameter, IsChangedArt(*card, leader.synthesis_count));
}

// The border dialog

void RankingBorderModalController::SetupToShow(const std::vector<RankingRowData>& borderRows,
                                               const RankingFamilyInfo& family, const Common::Api::CardMst* cardMst,
                                               const std::string& countLabel)
{
    // Input stays blocked until the last row is made. An early return added in between would have
    // to call InputOK as well.
    commonUIManager->InputNG();
    cellBase->Owner()->SetActive(false);
    frame->SetupBegin(ButtonLayout::None, languageManager->LocalizeText(family.borderTitleKey),
                      {.showCloseButton = true});
    const Ref<RankingBorderModalContent> content = frame->SetupViewContent(family.borderSize, modalContent);
    frame->Show();
    for (const RankingRowData& row : borderRows)
    {
        const Ref<RankingCell> cell = Instantiate(cellBase, content->CellParent);
        cell->Owner()->SetActive(true);
        // The title master is null for each border row, so SetUp hides the title frames.
        cell->SetUp(row, family.borderShowsCards ? cardMst : nullptr, nullptr);
        // Without cards the row has no leader card, nor the room that its picture would take.
        if (cell->leaderCardThumbnailButton)
            cell->leaderCardThumbnailButton->Owner()->SetActive(family.borderShowsCards);
        cell->SetCountLabel(countLabel);
        // SetUp has just connected the profile button, so it is disabled here to keep border rows
        // from opening a profile.
        cell->SetButtonInteractable(false);
    }
    commonUIManager->InputOK();
}

// The pager

Routine RankingPager::SetupRanking(Setup given)
{
    setup = std::move(given);
    pageNum = 1;
    listView->SetCountLabel(setup->countLabel);
    if (setup->rows.empty() || setup->isNoRanking)
    {
        listObject->SetActive(false);
        noRankingObject->SetActive(true);
        // Passes 1 because maxRankingPageNum has not been fitted to the rows at this point.
        SetPageText(1);
        rightButton->SetInteractable(false);
        leftButton->SetInteractable(false);
        borderButton->SetInteractable(false);
        co_return;
    }
    // The value held so far acts as a ceiling: with 10, a ranking of 3 pages gives 3 and one of 12
    // gives 10.
    maxRankingPageNum = std::min(maxRankingPageNum, PageCount(setup->rows.size()));
    listObject->SetActive(true);
    listView->Initialize(setup->rows, setup->cardMst, setup->titleMst);
    // Initialize has started the avatar loads by now. The buttons are connected only after the
    // wait, so no page turn can restart the loads meanwhile.
    if (RankingFamilyOf(setup->family).waitsForAvatars)
        co_await Until([this] { return listView->IsAllCellAvatarImageLoaded(); });
    leftButton->SetInteractable(false);
    rightButton->SetInteractable(maxRankingPageNum > 1);
    borderButton->SetInteractable(true);
    SetPageText(maxRankingPageNum);
    rightButton->onClick.Add(Bind(this, &RankingPager::OnClickRightButton));
    leftButton->onClick.Add(Bind(this, &RankingPager::OnClickLeftButton));
    borderButton->onClick.Add(Bind(this, &RankingPager::OnClickBorderButton));
    noRankingObject->SetActive(false);
}

void RankingPager::OnClickRightButton()
{
    if (!setup || pageNum >= maxRankingPageNum)
        return;
    ++pageNum;
    ShowPage();
}

void RankingPager::OnClickLeftButton()
{
    if (!setup || pageNum <= 1)
        return;
    --pageNum;
    ShowPage();
}

// Callers change pageNum first; the rows, arrows and text all follow from it. On page 1 of 3 only
// the right arrow is enabled.
void RankingPager::ShowPage()
{
    listView->UpdateRankingCell(setup->rows, pageNum);
    rightButton->SetInteractable(pageNum < maxRankingPageNum);
    leftButton->SetInteractable(pageNum > 1);
    SetPageText(maxRankingPageNum);
}

void RankingPager::OnClickBorderButton()
{
    if (setup)
        borderModalController->SetupToShow(setup->borderRows, RankingFamilyOf(setup->family), setup->cardMst.get(),
                                           setup->countLabel);
}

// Reads the setup, so SetupRanking has to store it before the first call.
void RankingPager::SetPageText(int pageCount)
{
    pageText->SetText(languageManager->Format(RankingFamilyOf(setup->family).pageTextKey, std::to_string(pageNum),
                                              std::to_string(pageCount)));
}

}

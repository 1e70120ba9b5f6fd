/*
 * Draws the boards and carries a cleared panel's change back to the screen. A tab view clones one
 * content per board, and each content clones one cell per panel; the templates themselves stay
 * hidden. A click on a cell opens a dialog, and when the clear dialog reports back, the call goes
 * from the cell up to the tab view and down again through its boards to the cells with that
 * panel's code.
 */
#include "App/PanelChallenge/PanelChallengeViews.h"

#include "App/Common/UI/UI.h"
#include "App/PanelChallenge/PanelChallengeModalController.h"
#include "App/PanelChallenge/PanelChallengeSceneController.h"

namespace App::PanelChallenge
{

// Receive is tested before clear, so a panel that is both cleared and received is Complete and not
// Blink. Blink thus means cleared with the reward still to be received.
PanelState StateOf(const UserPanel* panel)
{
    if (!panel)
        return PanelState::Normal;
    if (panel->IsReceive())
        return PanelState::Complete;
    return panel->IsClear() ? PanelState::Blink : PanelState::Normal;
}

// A panel

void PanelChallengeGridViewCell::Initialize(const MasterPanel& panel, const UserPanel* userPanel,
                                            Api::PanelChallengeMst::PresentInfo allClear, std::string board,
                                            PanelCallback onClear)
{
    Panel = panel;
    // A panel that the player has no record of is shown as not cleared yet.
    PanelOfGet = userPanel ? *userPanel : UserPanel{.panelmission_panel_cd = panel.panelmission_panel_cd};
    // These three are kept for the click: the present and the board code go to the clear dialog,
    // and the callback runs when that dialog closes.
    allClearPresent = std::move(allClear);
    boardCd = std::move(board);
    onClearClose = std::move(onClear);
    normalImage->SetTexture(panel.normalTexture);
    blinkImage->SetTexture(panel.blinkTexture);
    completeImage->SetTexture(panel.completeTexture);
    nameText->SetText(panel.name);
    Show(StateOf(userPanel));
    button->onClick.Set(Bind(this, &PanelChallengeGridViewCell::OnClickPanel));
}

// Shows one of the three pictures and hides the others. A complete panel also stops taking clicks,
// so its clear dialog can't be opened again from the button.
void PanelChallengeGridViewCell::Show(PanelState state)
{
    normalImage->SetActive(state == PanelState::Normal);
    blinkImage->SetActive(state == PanelState::Blink);
    completeImage->SetActive(state == PanelState::Complete);
    button->SetInteractable(state != PanelState::Complete);
}

// Decides by the stored record: a panel not yet cleared shows its condition, a cleared one the
// clear dialog. Only the clear dialog gets a callback, as looking at a condition changes nothing
// on the board.
void PanelChallengeGridViewCell::OnClickPanel()
{
    Log::Info("PanelMissionPanelCd: {}", Panel.panelmission_panel_cd);
    if (!PanelOfGet.IsClear())
        StartRoutine(modal->ConditionModalInitAndShow(Panel, PanelOfGet));
    else
        StartRoutine(modal->ClearModalInitAndShow(Panel, Bind(this, &PanelChallengeGridViewCell::ClearCloseCallback),
                                                  allClearPresent, boardCd));
}

// Reports to the tab view instead of redrawing this cell directly; the change comes back through
// ClearClose.
void PanelChallengeGridViewCell::ClearCloseCallback()
{
    Invoke(onClearClose, PanelOfGet);
}

// Changes the drawing and the button only; PanelOfGet keeps the record it was given.
void PanelChallengeGridViewCell::ClearClose()
{
    Show(PanelState::Complete);
}

// A board

void PanelChallengeContent::Initialize(const Board& board, const Api::PanelChallengeGet& userBoard,
                                       const CompleteItemInfo& presentInfo, PanelCallback onClearClose)
{
    PanelChallenge = board;
    PanelChallengeGet = userBoard;
    completeItem = presentInfo;
    mainImage->SetTexture(board.mainTexture);
    noticeText->SetText(board.notice_text);
    // A story present has no detail to show.
    const bool hasDetail = presentInfo.Card || presentInfo.Avatar || presentInfo.Item;
    bonusButton->SetInteractable(hasDetail);
    bonusButton->onClick.Set(Bind(this, &PanelChallengeContent::OpenItemDetailModal));
    // The template is hidden and each clone switched on once it is filled, so the template never
    // shows up as an extra panel.
    cellBase->Owner()->SetActive(false);
    cells.clear();
    for (const MasterPanel& panel : board.panels)
    {
        // Master panels set the number and order of the cells; the player's records are matched to
        // them by code. A panel without a record gets nullptr and is drawn as Normal.
        const auto found =
            std::ranges::find(userBoard.panels, panel.panelmission_panel_cd, &UserPanel::panelmission_panel_cd);
        const auto cell = Instantiate(cellBase, cellRoot);
        cell->modal = modal;
        cell->Initialize(panel, found == userBoard.panels.end() ? nullptr : &*found, board.comp_present_info,
                         board.panelmission_cd, onClearClose);
        cell->Owner()->SetActive(true);
        cells.push_back(cell);
    }
}

// Matches by panel code, which works for panels without a record too, because their placeholder
// carries the code.
void PanelChallengeContent::ClearClose(const UserPanel& panel)
{
    for (const Ref<PanelChallengeGridViewCell>& cell : cells)
        if (cell->PanelOfGet.panelmission_panel_cd == panel.panelmission_panel_cd)
            cell->ClearClose();
}

void PanelChallengeContent::OpenItemDetailModal()
{
    const CompleteItemInfo& info = completeItem;
    const auto scene = Owner()->GetComponentInParent<PanelChallengeSceneController>();
    const Ref<ItemDetailModalController>& itemDetailModal = scene->itemDetailModal;
    // Type alone is not enough: it starts as Card, so a story present has Type Card but no Card
    // record. Checking the record as well sends it to the final branch, where no dialog opens.
    if (info.Type == CompleteItemInfo::ItemType::Item && info.Item)
        itemDetailModal->Init(info.ThumbnailTexture, *info.Item, info.ItemCount);
    else if (info.Type == CompleteItemInfo::ItemType::Avatar && info.Avatar)
        itemDetailModal->Init(info.ThumbnailTexture, *info.Avatar, info.ItemCount);
    else if (info.Type == CompleteItemInfo::ItemType::Card && info.Card)
        itemDetailModal->Init(info.ThumbnailTexture, *info.Card, scene->CollectItemThumbnailTexture,
                              &scene->Database().CardSkill, info.ItemCount);
    else
        return;
    itemDetailModal->Show();
}

// The boards of a tab

void PanelChallengeTopView::OnStart()
{
    // The template only serves for cloning and must not be seen as a board of its own.
    if (contentBase->Owner()->IsActive())
        contentBase->Owner()->SetActive(false);
}

// Pages follow the order of these calls. Every new board is switched on here, and SelectPage later
// leaves just one of them active.
void PanelChallengeTopView::AddContent(const Board& board, const Api::PanelChallengeGet& userBoard,
                                       const CompleteItemInfo& presentInfo)
{
    const auto content = Instantiate(contentBase, contentRoot);
    content->Initialize(board, userBoard, presentInfo, Bind(this, &PanelChallengeTopView::ClearClose));
    content->Owner()->SetActive(true);
    contents.push_back(content);
}

void PanelChallengeTopView::SetupContent()
{
    isNotFoundContents = contents.empty();
    notFoundObject->SetActive(isNotFoundContents);
    descriptionObject->SetActive(!isNotFoundContents);
    // A single board needs no paging, so the controls appear from two boards on.
    pageControls->SetActive(contents.size() > 1);
    SelectPage(0);
}

void PanelChallengeTopView::SelectPage(int index)
{
    // Needed before the clamp: with no boards the upper limit would be -1, below the lower limit
    // 0, which std::clamp does not allow.
    if (contents.empty())
        return;
    // With three boards, index 5 becomes page 2, shown as "3 / 3" with the next button off; index
    // -1 becomes page 0, shown as "1 / 3" with the previous button off.
    page = std::clamp(index, 0, BoardCount() - 1);
    for (int i = 0; i < BoardCount(); ++i)
        contents[static_cast<std::size_t>(i)]->Owner()->SetActive(i == page);
    pageText->SetText(fmt::format("{} / {}", page + 1, BoardCount()));
    previousButton->SetInteractable(page > 0);
    nextButton->SetInteractable(page < BoardCount() - 1);
}

// Asks every board, including those on hidden pages, since the callback names the panel and not
// its board.
void PanelChallengeTopView::ClearClose(const UserPanel& panel)
{
    for (const Ref<PanelChallengeContent>& content : contents)
        content->ClearClose(panel);
}

}

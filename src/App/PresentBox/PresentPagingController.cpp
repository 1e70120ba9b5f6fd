/*
 * Filters the presents of a tab, cuts them into pages and tracks which are chosen in declutter
 * mode. ListDataSource holds everything, ListData the filtered copy, and pagingData the pages
 * copied from that. A change to ListData therefore shows only after the pages are cut again.
 * Loading and filtering start over from ListDataSource, while the declutter handlers edit ListData
 * and then call RedrawPages and NotifySelection.
 */
#include "App/PresentBox/PresentPagingController.h"

#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/PresentBox/PresentBoxModals.h"
#include "App/PresentBox/PresentListViewController.h"

namespace App::PresentBox
{

std::vector<PresentPagingData> PreparePages(const std::vector<PresentBoxListCellData>& list)
{
    constexpr std::size_t perPage = PresentPagingController::ListMaxCountPerPage;
    // Also covers the empty list, for which the loop below would give no page: there is always at
    // least one.
    if (list.size() <= perPage)
        return {{list}};
    std::vector<PresentPagingData> pages;
    for (std::size_t first = 0; first < list.size(); first += perPage)
    {
        const auto begin = list.begin() + static_cast<std::ptrdiff_t>(first);
        // The minimum shortens the last page: with 250 entries and first at 200 it takes 50, which
        // gives pages of 100, 100 and 50.
        pages.push_back({{begin, begin + static_cast<std::ptrdiff_t>(std::min(perPage, list.size() - first))}});
    }
    return pages;
}

std::vector<PresentBoxListCellData> Filtered(const std::vector<PresentBoxListCellData>& list, FilterType filter)
{
    if (filter == FilterType::All)
        return list;
    std::vector<PresentBoxListCellData> limited;
    std::ranges::copy_if(list, std::back_inserter(limited),
                         [](const PresentBoxListCellData& entry) { return entry.AcceptLimit != 0; });
    return limited;
}

void PresentPagingViewCell::UpdateContent(const PresentPagingData& page)
{
    ListViewController->ReloadData(page.List);
}

void DeclutterToggleButtonController::SetIsSelected(bool value)
{
    isSelected = value;
    // Read, changed and written back, so the other sprite names stay as they were.
    auto sprites = button->AtlasSpriteState();
    sprites.pressedSpriteName = value ? CommonButtonSubResetOnName : CommonButtonSubOnName;
    button->SetAtlasSpriteState(sprites);
    button->SetIsSelected(value);
    // The label names what the next tap does, not the present state: while selected it is the text
    // for switching off.
    button->SetText(language->LocalizeText(value ? PresentDeclutterOff : PresentDeclutterOn));
}

void PresentPagingController::LoadData()
{
    // Checks made in the former ListData are dropped, as the declutter handlers never write to
    // ListDataSource.
    ListData = ListDataSource;
    filterType = FilterType::All;
    const bool isAvatarTab = itemType == AvatarTab;
    declutterToggle->Owner()->SetActive(isAvatarTab);
    if (isAvatarTab)
    {
        SetDeclutterMode(false);
        // Set replaces the former handler, so loading again does not make one tap toggle twice.
        declutterToggle->Button()->onClick.Set(Guard(this, [this] { SetDeclutterMode(!isDeclutterMode); }));
    }
    PreparePagingData();
    SetFilterButtons();
    ReloadContents();
}

void PresentPagingController::ApplyFilter(FilterType filter, bool isForced)
{
    // Tapping the active filter again changes nothing and keeps the checks. ReloadContentsWrapper
    // forces its way past, so that a changed ListDataSource is taken over even when the filter is
    // All already.
    if (!isForced && filter == filterType)
        return;
    filterType = filter;
    ListData = Filtered(ListDataSource, filter);
    PreparePagingData();
    SetFilterButtons();
    CheckMaxLimit();
    ReloadContents();
}

void PresentPagingController::PreparePagingData()
{
    pagingData = PreparePages(ListData);
    SetPageCount(static_cast<int>(pagingData.size()));
    // emptyObject is used under this check without one of its own, so it has to be set wherever
    // emptyText is.
    if (cellBackground && emptyText)
    {
        cellBackground->SetActive(!ListData.empty());
        emptyObject->SetActive(ListData.empty());
        emptyText->SetText(languageManager->LocalizeText("PRESENT_EMPTY"));
    }
}

void PresentPagingController::SetFilterButtons()
{
    filterAllButton->SetIsSelected(filterType == FilterType::All);
    filterLimitedButton->SetIsSelected(filterType == FilterType::Limited);
}

// Cells read the flag while being drawn, so those on screen follow only at the next redraw.
void PresentPagingController::SetDeclutterMode(bool value)
{
    isDeclutterMode = value;
    declutterToggle->SetIsSelected(value);
}

void PresentPagingController::OnDeclutterCheckButtonClick(const PresentBoxListCellData& entry)
{
    // The entry passed in is matched by its id, and the stored state is what gets flipped; the
    // state carried by the argument is ignored.
    for (PresentBoxListCellData& shown : ListData)
        if (shown.UserPresentId == entry.UserPresentId)
            shown.CurrentDeclutterCheck = shown.CurrentDeclutterCheck == DeclutterCheckStatus::Select
                                              ? DeclutterCheckStatus::Normal
                                              : DeclutterCheckStatus::Select;
    RedrawPages();
    NotifySelection();
}

void PresentPagingController::EnableAllDeclutterCheckStatus()
{
    // Of 250 entries the first 100 are chosen and the others keep their state; of 40, all are.
    for (std::size_t i = 0; i < std::min(ListData.size(), ListMaxCountPerPage); ++i)
        ListData[i].CurrentDeclutterCheck = DeclutterCheckStatus::Select;
    RedrawPages();
    NotifySelection();
}

void PresentPagingController::DisableAllDeclutterCheckStatus()
{
    // Clears every page, not just the first.
    for (PresentBoxListCellData& shown : ListData)
        shown.CurrentDeclutterCheck = DeclutterCheckStatus::Normal;
    RedrawPages();
    NotifySelection();
}

std::vector<PresentBoxListCellData> PresentPagingController::DeclutterSelection() const
{
    std::vector<PresentBoxListCellData> chosen;
    std::ranges::copy_if(ListData, std::back_inserter(chosen), [](const PresentBoxListCellData& entry) {
        return entry.CurrentDeclutterCheck == DeclutterCheckStatus::Select;
    });
    return chosen;
}

void PresentPagingController::RedrawPages()
{
    // The page count is not set again, which holds as long as callers change entries but not their
    // number.
    pagingData = PreparePages(ListData);
    UpdateContents();
}

void PresentPagingController::NotifySelection()
{
    Invoke(onDeclutterSelectionChanged, !DeclutterSelection().empty());
}

void PresentPagingController::OnButtonClick(const PresentBoxListCellData& entry)
{
    if (!confirmReceiptModal)
        return;
    confirmReceiptModal->SetupBegin();
    confirmReceiptModal->SetupViewContent(entry);
    // The entry is captured by value because the dialog outlives this call. The request goes out
    // as the close action, after the sound.
    confirmReceiptModal->SetupButton(Guard(this, [this, entry] {
        sound->PlaySe(PushReceiveButtonSeCode);
        confirmReceiptModal->Close(Guard(this, [this, entry] { Invoke(MRequestReceiveDelegate, entry); }));
    }));
    confirmReceiptModal->Show();
}

}

/*
 * Filters the items of a closet tab by category, cuts the result into pages and shows one page at
 * a time. Items go from GridDataSource through Filter into gridData, then through Pages to the
 * page view, which hands the current page to the grid. InitFilter sets the type and the choice
 * that Filter reads, so it has to run before filtering by category. Each pass through Filter
 * starts again at the first page.
 */
#include "App/Avatar/ClosetPagingGridViewController.h"

#include "App/Avatar/ClosetGridViewInPagingViewCell.h"
#include "App/Common/Avatar/AvatarConst.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "Engine/UI/ScrollRect.h"

namespace App::Avatar
{

namespace
{
namespace AvatarConst = Common::Avatar::AvatarConst;
}

// Pages

void ClosetPageScrollViewController::Init(std::vector<ClosetPagingGridViewData> pages)
{
    // No page has the index -1, so SelectPage(0) cannot return early. Without this, new items
    // would not appear while the first page was already selected.
    index = -1;
    items = std::move(pages);
    pageCount = static_cast<int>(items.size());
    SelectPage(0);
}

void ClosetPageScrollViewController::ShowPageButtons()
{
    // The index counts from 0 and the label from 1. With no pages the label still reads page 1 of
    // 1, thanks to the max.
    pageText->SetText(languageManager->Format("AVATAR_CLOTHES_PAGE", index + 1, std::max(pageCount, 1)));
    prevPageButton->SetInteractable(pageCount > 1);
    nextPageButton->SetInteractable(pageCount > 1);
}

void ClosetPageScrollViewController::SelectPage(int page)
{
    if (page == index)
        return;
    index = page;
    ShowPageButtons();
    DisplayPage();
}

void ClosetPageScrollViewController::DisplayPage()
{
    // With no pages the index is still 0, which would be out of range, so the grid gets an empty
    // list instead.
    closetGridViweInPagingViewController->ReloadData(pageCount > 0 ? items[static_cast<std::size_t>(index)].GetData()
                                                                   : std::vector<UserAvatarItemPtr>());
}

void ClosetPageScrollViewController::OnClickPrevPage()
{
    if (pageCount == 0)
        return;
    // Adding pageCount first keeps the value from going negative: from page 0 of 3, (0 + 3 - 1) %
    // 3 gives 2, the last page. The check above also prevents a remainder by zero.
    SelectPage((index + pageCount - 1) % pageCount);
    if (scroll)
        scroll->SetVerticalNormalizedPosition(1);
}

void ClosetPageScrollViewController::OnClickNextPage()
{
    if (pageCount == 0)
        return;
    // Wraps from the last page to the first: from 2 of 3, 3 % 3 gives 0.
    SelectPage((index + 1) % pageCount);
    if (scroll)
        scroll->SetVerticalNormalizedPosition(1);
}

// The tab

std::vector<ClosetPagingGridViewData> ClosetPagingGridViewController::Pages(const std::vector<UserAvatarItemPtr>& items)
{
    std::vector<ClosetPagingGridViewData> pages;
    // The last page takes what is left. If the limit were 20, 45 items would give pages of 20, 20
    // and 5. An empty list gives no page at all.
    for (std::size_t first = 0; first < items.size(); first += AvatarConst::ListMaxCountPerPage)
    {
        const auto end = items.begin() +
                         static_cast<std::ptrdiff_t>(std::min(items.size(), first + AvatarConst::ListMaxCountPerPage));
        pages.push_back({{items.begin() + static_cast<std::ptrdiff_t>(first), end}});
    }
    return pages;
}

void ClosetPagingGridViewController::InitFilter(const std::string& type)
{
    avatarType = type;
    // The entry for everything stands at index 0 and the categories follow from 1 in the order of
    // ClosetFilterCategory. Filter counts on this shift, so the two have to change together. A
    // type without categories offers only the first entry.
    filterKeyList = {FilterAllKey};
    const auto categories = AvatarConst::ClosetFilterCategory().find(type);
    if (categories != AvatarConst::ClosetFilterCategory().end())
    {
        for (const Api::AvatarMst::Category category : categories->second)
            filterKeyList.push_back(AvatarConst::GetCategoryCsvKey(category));
    }
    filterValueList.clear();
    for (const std::string& key : filterKeyList)
        filterValueList.push_back(languageManager->LocalizeText(key));
    // Only the choice and its label are reset; gridData keeps its contents until Filter runs.
    filterIndex = 0;
    filterValue = languageManager->LocalizeText(FilterAllKey);
    filterButtonText->SetText(languageManager->Format(FilterButtonKey, filterValue));
}

void ClosetPagingGridViewController::ShowFilterModal()
{
    pickerModal->Initialize(filterValueList);
    pickerModal->Setup(languageManager->LocalizeText(FilterModalTitleKey), filterIndex,
                       Guard(this, [this](int index) { OnSelectFilter(index); }));
    pickerModal->Show();
}

void ClosetPagingGridViewController::OnSelectFilter(int index)
{
    // An index outside the list leaves the current filter untouched.
    if (index < 0 || index >= static_cast<int>(filterValueList.size()))
        return;
    filterValue = filterValueList[static_cast<std::size_t>(index)];
    filterButtonText->SetText(languageManager->Format(FilterButtonKey, filterValue));
    // Has to be set before Filter, which reads it to pick the category.
    filterIndex = index;
    Filter();
}

void ClosetPagingGridViewController::Filter()
{
    gridData.clear();
    const auto categories = AvatarConst::ClosetFilterCategory().find(avatarType);
    // Index 2 picks the second category, at place 1. Index 0, an unknown type or an index past the
    // categories falls through to the full list.
    if (filterIndex > 0 && categories != AvatarConst::ClosetFilterCategory().end() &&
        filterIndex - 1 < static_cast<int>(categories->second.size()))
    {
        const std::string name =
            Api::AvatarMst::CategoryName(categories->second[static_cast<std::size_t>(filterIndex - 1)]);
        // Each entry is dereferenced, so GridDataSource must not hold null items.
        std::ranges::copy_if(GridDataSource, std::back_inserter(gridData),
                             [&](const UserAvatarItemPtr& item) { return item->CategoryCd() == name; });
    }
    else
        gridData = GridDataSource;
    PreparePagingData();
}

void ClosetPagingGridViewController::ReleaseContent()
{
    if (closetPageScrollView && closetPageScrollView->closetGridViweInPagingViewController)
        closetPageScrollView->closetGridViweInPagingViewController->ReloadData({});
}

void ClosetPagingGridViewController::PreparePagingData()
{
    ReleaseContent();
    noAvatarObject->SetActive(gridData.empty());
    if (gridData.empty())
        noAvatarText->SetText(languageManager->LocalizeText(noAvatarMessageKey));
    // Runs for an empty result too, so that the page label and the buttons are reset along with
    // the grid.
    closetPageScrollView->Init(Pages(gridData));
    // New pages are read from their top.
    if (closetPageScrollView->scroll)
        closetPageScrollView->scroll->SetVerticalNormalizedPosition(1);
}

void ClosetPagingGridViewController::ReloadData()
{
    // An emptied source still has to pass through Filter while gridData holds old items, or they
    // would stay on screen. When both are empty, nothing is done.
    if (!GridDataSource.empty() || !gridData.empty())
        Filter();
}

}

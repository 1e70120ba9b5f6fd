/*
 * Drives a page label and two buttons from one watched index. `Init` sets the limits and starts
 * the watch, which passes page changes to `Show`.
 */
#include "Vestra/CommonUI/Views/PageChangeButtonContainer.h"

#include "Engine/Data/Format.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/CommonText.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace Vestra::CommonUI
{

void PageChangeButtonContainer::Init(int nowPage, int pageCount)
{
    // No pages count as one, and a negative page as the first.
    index = std::max(nowPage, 0);
    maxPage = std::max(pageCount, 1);
    indexWatch.Dispose();
    indexWatch = Watch([this] { return index; }).Subscribe(this, [this](int page) { Show(page); });
}

PageChangeButtonContainer::PageButtonStatus PageChangeButtonContainer::StatusAt(int page) const
{
    if (maxPage == 1)
        return PageButtonStatus::BothDisable;
    if (page == 0)
        return PageButtonStatus::RightEnable;
    // Of three pages, 0 enables next, 1 both and 2 previous.
    return page + 1 == maxPage ? PageButtonStatus::LeftEnable : PageButtonStatus::BothEnable;
}

void PageChangeButtonContainer::Show(int page)
{
    pageText->SetText(languageManager->Format(LocalizeKey::PageFormat, page + 1, maxPage));
    // The enum's order must match the table's.
    const PageButtonType buttons = PagingStatus.at(static_cast<std::size_t>(StatusAt(page)));
    prevPageButton->SetInteractable(buttons.PrevEnable);
    nextPageButton->SetInteractable(buttons.NextEnable);
}

}

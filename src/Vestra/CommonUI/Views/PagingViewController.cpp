/*
 * Keeps one page object for each item and turns pages by hiding all but the current one. An arrow
 * click changes `currentIndex` and then calls `UpdateContents`, which creates the pages on the
 * first fill and binds the existing ones again afterwards. The count that limits the arrows comes
 * from `SetPageCount`, not from `ItemCount`, so a subclass has to keep the two in agreement.
 */
#include "Vestra/CommonUI/Views/PagingViewController.h"

#include "Engine/UI/Text.h"
#include "Vestra/CommonUI/CommonButton.h"

namespace Vestra::CommonUI
{

void PagingView::OnStart()
{
    CellViewController::OnStart();
    // A view that was filled while hidden starts later, and must stay on the page that it shows.
    SetCurrentIndex(cells.empty() ? 0 : currentIndex);

    // Drops the earlier connections, so that a second start does not make one click turn two
    // pages.
    arrowListeners.Dispose();
    arrowListeners = Subscription::For(this);
    if (rightArrowButton)
        rightArrowButton->onClick.Connect(arrowListeners, [this] { OnClickRightArrow(); });
    if (leftArrowButton)
        leftArrowButton->onClick.Connect(arrowListeners, [this] { OnClickLeftArrow(); });
}

void PagingView::SetCurrentIndex(int index)
{
    currentIndex = index;
    if (numerator)
        numerator->SetText(std::to_string(index + 1));
}

void PagingView::SetPageCount(int count)
{
    pageCount = count;
    if (denominator)
        denominator->SetText(std::to_string(count));
}

void PagingView::UpdateContents()
{
    if (cells.empty())
    {
        for (int index = 0; index < ItemCount(); ++index)
            CreatePage(index);
    }
    else
    {
        int index = cells.front()->DataIndex();
        // Walks a copy, so that a page whose update changes `cells` does not invalidate the loop.
        // No page is added or removed here; a different number of items needs `ReloadContents`.
        for (const Ref<ViewCell>& page : std::deque(cells))
            BindPage(*page, index++);
    }

    // With 3 pages the right arrow works on 0 and 1 and stops on 2; with none, both arrows are
    // off.
    if (rightArrowButton)
        rightArrowButton->SetInteractable(currentIndex < pageCount - 1);
    if (leftArrowButton)
        leftArrowButton->SetInteractable(currentIndex > 0);
}

void PagingView::ReloadContents()
{
    // The index goes first because the new pages compare themselves with it, and the empty `cells`
    // is what makes `UpdateContents` create them.
    SetCurrentIndex(0);
    DestroyCells();
    UpdateContents();
}

void PagingView::OnClickRightArrow()
{
    if (currentIndex >= pageCount - 1)
        return;
    SetCurrentIndex(currentIndex + 1);
    UpdateContents();
}

void PagingView::OnClickLeftArrow()
{
    if (currentIndex <= 0)
        return;
    SetCurrentIndex(currentIndex - 1);
    UpdateContents();
}

void PagingView::CreatePage(int index)
{
    const Ref<PageCell> page = MakeCell(cellBase->Parent()).As<PageCell>();
    page->objectName = fmt::format("Page{}", index);
    page->Owner()->SetName(page->objectName);
    BindPage(*page, index);
    cells.push_back(page);
}

void PagingView::BindPage(ViewCell& page, int index)
{
    page.SetDataIndex(index);
    page.SetActive(index == currentIndex);
    ShowItem(page, index);
}

}

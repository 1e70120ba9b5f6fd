/*
 * Sizes the content, waits a frame, then wires the page buttons and opens the first page. Page
 * changes go through `SelectTab`, which hands the index to the scroll view and to the button
 * container.
 */
#include "Vestra/CommonUI/Views/PageScrollViewArrowTabController.h"

#include "Engine/Render/CanvasGroup.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/Views/CommonPageScrollViewForTab.h"
#include "Vestra/CommonUI/Views/PageChangeButtonContainer.h"

namespace Vestra::CommonUI
{

Routine PageScrollViewArrowTabController::Begin()
{
    const SceneObject& view = *commonPageScrollViewForTab->Owner();
    const float summed = Owner()->Parent()->SizeDelta().y + Owner()->SizeDelta().y + view.SizeDelta().y;
    content->SetHeight(isNotAdjust ? view.Size().y : summed);

    co_await NextFrame();
    Init();
    // Made opaque only after `Init` has fitted the pages.
    Owner()->GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
}

void PageScrollViewArrowTabController::Init()
{
    pageCount = content->ChildCount();
    // Comes before the early return, so that a view without pages still updates its label and
    // buttons.
    pageChangeButtonContainer->Init(0, pageCount);
    if (pageCount == 0)
        return;
    FitPages();

    // Drops the handlers of an earlier `Init`; otherwise one click would turn several pages.
    buttonListeners.Dispose();
    buttonListeners = Subscription::For(this);
    pageChangeButtonContainer->prevPageButton->onClick.Connect(buttonListeners, [this] { SelectTab(index - 1); });
    pageChangeButtonContainer->nextPageButton->onClick.Connect(buttonListeners, [this] { SelectTab(index + 1); });

    commonPageScrollViewForTab->Init();
    SelectTab(0);
}

void PageScrollViewArrowTabController::SelectTab(int pageIndex)
{
    // Expects an existing page. After a reload on page 2, `SelectTab(0)` goes back to the first;
    // on page 0 it does nothing.
    if (pageIndex == index)
        return;
    index = pageIndex;
    commonPageScrollViewForTab->SetPage(index);
    pageChangeButtonContainer->index = index;
}

void PageScrollViewArrowTabController::Refresh()
{
    EveryFrame().First().Subscribe(this, [this] { Reload(); });
}

void PageScrollViewArrowTabController::Reload()
{
    commonPageScrollViewForTab->Refresh();
    // Through `Init`, so that a view which began without pages gets its buttons wired, and one that has lost them
    // all no longer counts them.
    Init();
}

void PageScrollViewArrowTabController::FitPages() const
{
    for (const Ref<SceneObject>& page : content->Children())
        page->SetHeight(content->Size().y);
}

}

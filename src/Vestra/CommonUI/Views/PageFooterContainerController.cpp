/*
 * Builds a row of page dots from a template and lights those of the current page. The container
 * watches its index and tells each dot its state; a dot only records a change and switches its
 * pictures in the late frame hook.
 */
#include "Vestra/CommonUI/Views/PageFooterContainerController.h"

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Stream.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutGroups.h"

namespace Vestra::CommonUI
{

void PageFooterIconController::SetDisplay(bool lit)
{
    if (std::exchange(isDisplay, lit) == lit)
        return;
    // Noted now, because the pictures change later, when the caller's scope may have closed;
    // `ShowPaced` then opens one of its own.
    isShownPaced = SelfPacedScope::IsOpen();
    WakeLateFrameHook();
}

void PageFooterIconController::OnLateFrame()
{
    if (std::exchange(isShownPaced, false))
        ShowPaced();
    else
        Show();
    // Until it is lit or put out, or the tree changes round its pictures.
    RestLateFrameHookUntilRestructured();
}

void PageFooterIconController::ShowPaced() const
{
    const SelfPacedScope paced;
    Show();
    // Laid out now rather than at the end of the frame, so that what moves with the dot is paced too.
    Layout::Flush();
}

void PageFooterIconController::Show() const
{
    onIconImage->SetActive(isDisplay);
    offIconImage->SetActive(!isDisplay);
}

void PageFooterContainerController::Init(int indexCount, int firstSelect, int activePages)
{
    // A count below 1 leaves the former dots and their watch in place.
    if (indexCount < 1)
        return;
    indexWatch.Dispose();
    for (const Ref<PageFooterIconController>& old : std::exchange(icons, {}))
    {
        old->SetActive(false);
        Destroy(old->Owner());
    }

    activePageNum = activePages;
    // Equals no page from 0 up, so the first mark is not skipped as a repeat.
    beforeIndex = -1;
    index = firstSelect;
    GridOptions& grid = Owner()->GetComponent<GridLayoutGroup>()->EditOptions();
    grid.columns = indexCount;
    for (int i = 0; i < indexCount; ++i)
    {
        icons.push_back(Instantiate(positionIcon, Owner())->GetComponent<PageFooterIconController>());
        icons.back()->SetActive(true);
        icons.back()->SetDisplay(indexCount == 1);
    }
    // A single dot is already lit and needs no watch.
    if (indexCount == 1)
        return;
    grid.cellSize = {windowSize, Owner()->Size().y};
    indexWatch = Watch([this] { return index; }).Subscribe(this, [this](int page) { ChangeColor(page); });
}

void PageFooterContainerController::ChangeColor(int pageIndex)
{
    const int count = static_cast<int>(icons.size());
    if (count == 0 || pageIndex % count == beforeIndex)
        return;
    beforeIndex = pageIndex % count;
    // Fewer than two active pages, or more than there are dots, light one dot. With six dots and
    // three active, page 7 wraps to 1 and lights 1, 2 and 3.
    const int lit = activePageNum < 2 || count < activePageNum ? 1 : activePageNum;
    for (int i = 0; i < count; ++i)
        icons[static_cast<std::size_t>(i)]->SetDisplay(i >= beforeIndex && i < beforeIndex + lit);
}

}

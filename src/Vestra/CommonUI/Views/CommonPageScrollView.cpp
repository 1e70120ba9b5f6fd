/*
 * Turns pages by sliding a strip that holds the current page at x 0 with a neighbour on either
 * side. An arrow, a drag or `SetPage` starts the slide of `content`, and its completion runs
 * `ChangePanel`, which moves the index, puts the strip back and lays the pages out around the new
 * one. `Create` measures the width and connects the arrows before it calls `Init`, which sets the
 * page list and the counts that the rest rely on. A running slide blocks drags, arrow clicks and
 * `SetPage`, so one turn ends before the next starts.
 */
#include "Vestra/CommonUI/Views/CommonPageScrollView.h"

#include "Engine/Render/Canvas.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/UI/Layout.h"
#include "Vestra/CommonUI/CommonButton.h"

namespace Vestra::CommonUI
{

namespace
{

void MoveTo(const Ref<SceneObject>& object, float x, float y)
{
    object->SetLocalPosition({x, y, 0});
}

}

void CommonPageScrollView::OnCreated()
{
    isPagingScroll = false;
    pageIndex = nextPageIndex = maxPageCount = 0;
    contentChildCount = content->ChildCount();
}

void CommonPageScrollView::OnStart()
{
    if (!isSelfInit)
        Create();
}

Ref<CanvasGroup> CommonPageScrollView::GetCanvasGroup() const
{
    return Owner()->GetOrAddComponent<CanvasGroup>();
}

Ref<SceneObject> CommonPageScrollView::GetClonePageObject() const
{
    // Doubled pages stand as A, B, A', B', so the copy of page 1 is at 3.
    return pageIndex + 2 < PanelCount() ? PageAt(pageIndex + 2) : nullptr;
}

std::optional<float> CommonPageScrollView::CanvasWidth() const
{
    const Ref<Canvas> canvas = isMaxPageFit ? Owner()->GetComponentInParent<Canvas>() : nullptr;
    return canvas ? std::optional(canvas->Owner()->Size().x) : std::nullopt;
}

void CommonPageScrollView::Create()
{
    scrollPanels = content->Children();
    // The view stays transparent until `Init` has laid the pages out; without pages it remains so.
    GetCanvasGroup()->SetAlpha(0);
    // The parent's size may be read right after, so its layout has to be up to date.
    Layout::Rebuild(Owner()->Parent());
    scrollWidth = CanvasWidth().value_or(Owner()->Parent()->Size().x);

    // Drops the connections of an earlier call, or a click would be handled twice.
    listeners.Dispose();
    listeners = Subscription::For(this);
    if (leftArrow)
        arrowPressedColor = leftArrow->GetComponent<CommonButton>()->Colors().pressed;
    ListenToArrow(leftArrow, 1);
    ListenToArrow(rightArrow, -1);

    if (!scrollPanels.empty())
        Init(scrollPanels, false, 0, isDuplicate);
    Watch([this] { return isScrollEnable; }).Connect(listeners, [this](bool flag) { EnableArrows(flag); });
}

void CommonPageScrollView::ListenToArrow(const Ref<SceneObject>& arrow, int direction)
{
    if (!arrow)
        return;
    arrow->GetComponent<CommonButton>()->clicked.Connect(listeners, [this, direction] {
        if (!slide.IsActive())
            ScrollPage(direction);
    });
}

void CommonPageScrollView::Init(std::optional<Pages> settingObjects, bool isContentsReload, float width,
                                bool duplicates)
{
    scrollWidth = width > 0 ? width : CanvasWidth().value_or(scrollWidth);
    if (settingObjects)
        scrollPanels = std::move(*settingObjects);
    else if (isContentsReload)
        scrollPanels = content->Children();

    // Counted before the copies are added, so that `ChangePanel` can map a copy back to its
    // original.
    contentChildCount = PanelCount();
    if (contentChildCount == 2 && duplicates)
    {
        for (const int original : {0, 1})
            scrollPanels.push_back(Instantiate(PageAt(original), PageAt(0)->Parent()));
    }
    maxPageCount = PanelCount();
    // The page that was current may be gone.
    if (pageIndex >= maxPageCount)
        pageIndex = 0;

    ReSetPanel();
    GetCanvasGroup()->SetAlpha(1);
    EnableArrows(isScrollEnable);
}

void CommonPageScrollView::EnableArrows(bool flag)
{
    for (const Ref<SceneObject>& arrow : {leftArrow, rightArrow})
    {
        if (arrow)
            arrow->SetActive(flag && maxPageCount > 1);
    }
}

void CommonPageScrollView::TintArrows(Color left, Color right)
{
    if (leftArrow)
        leftArrow->GetComponentInChildren<Image>()->SetColor(left);
    if (rightArrow)
        rightArrow->GetComponentInChildren<Image>()->SetColor(right);
}

void CommonPageScrollView::ReSetTopScrollView()
{
    MoveTo(content, 0, RestingY(*content));
}

void CommonPageScrollView::ReSetPanel()
{
    if (maxPageCount <= 1)
        return;
    ReSetTopScrollView();
    const float y = RestingY(*PageAt(pageIndex));
    const int previous = (pageIndex + maxPageCount - 1) % maxPageCount, next = (pageIndex + 1) % maxPageCount;
    for (int i = 0; i < PanelCount(); ++i)
        PageAt(i)->SetActive(i == previous || i == pageIndex || i == next);
    // With only two panels, previous and next are the same page, which ends up on the right
    // because the last move wins.
    MoveTo(PageAt(previous), -scrollWidth, y);
    MoveTo(PageAt(pageIndex), 0, 0);
    MoveTo(PageAt(next), scrollWidth, y);
}

void CommonPageScrollView::ScrollPage(int direction)
{
    if (isScrollEnable)
    {
        // Adding the count keeps the remainder from going negative: from page 0 of 4, direction 1
        // leads to 3.
        nextPageIndex = (pageIndex + PanelCount() - direction) % PanelCount();
        if (PanelCount() == 2)
            MoveTo(PageAt(nextPageIndex), direction < 1 ? scrollWidth : -scrollWidth, RestingY(*content));
        isPagingScroll = true;
        SlideToNeighbour(direction);
        Invoke(onScrollStartCallback);
    }
    else
        ChangePanel(direction);
    Invoke(scrollActionTriggerCallback, static_cast<float>(direction), true, scrollTimer);
}

void CommonPageScrollView::SlideToNeighbour(int direction)
{
    // Ends a drag in progress; its later events find no start and are ignored.
    dragStartX.reset();
    slide = Tweens::MoveX(content, scrollWidth * static_cast<float>(direction), scrollTimer)
                .SetEase(easeType)
                .OnComplete(Bind(this, &CommonPageScrollView::ChangePanel, direction));
}

// With two doubled pages, a turn of 1 from page 0 gives 3, the copy of page 1, and the last
// remainder makes that 1.
void CommonPageScrollView::ChangePanel(int direction)
{
    // With doubled pages the current one is always an original, and the copies are its outer neighbours.
    if (contentChildCount > 0)
        pageIndex = (pageIndex - direction + PanelCount()) % PanelCount() % contentChildCount;
    // Strip and pages jump back together, so the new page stays where the slide left it.
    ReSetPanel();
    // The turn's state is cleared before the event, so listeners find it finished.
    isPagingScroll = false;
    slide = {};
    diffX = 0;
    onPageChangeEvent.Raise(*this);
    Invoke(onScrollCompleteCallback);
}

// An `index` outside `scrollPanels` makes `PageAt` throw. A slide from here leaves
// `isPagingScroll` and the start callback alone.
void CommonPageScrollView::SetPage(int index, bool animate)
{
    if (IsScroll() || maxPageCount < 2 || index == pageIndex)
        return;
    const Ref<SceneObject> current = PageAt(pageIndex), target = PageAt(index);
    const float y = RestingY(*current);
    for (const Ref<SceneObject>& page : scrollPanels)
        page->SetActive(page == current || page == target);

    // With 5 pages, 4 to 0 runs forward and 0 to 4 backward, each as a single step across the end;
    // otherwise the lower index lies to the left.
    const int last = contentChildCount - 1;
    const bool wrapsForward = index == 0 && pageIndex == last, wrapsBackward = index == last && pageIndex == 0;
    const int direction = !wrapsForward && (wrapsBackward || pageIndex > index) ? 1 : -1;
    MoveTo(current, 0, y);
    MoveTo(target, -scrollWidth * static_cast<float>(direction), y);

    // The page change steps from here onto the target.
    pageIndex = (index + PanelCount() + direction) % PanelCount();
    // For a move from 1 to 3 of 5 the index is now 2, and `ChangePanel` takes it to 3;
    // `PageIndex()` gives 2 while the slide lasts.
    if (animate && isScrollEnable)
        SlideToNeighbour(direction);
    else
        ChangePanel(direction);
}

float CommonPageScrollView::PointerX(const PointerEvent& event) const
{
    return event.LocalPoint(*Owner()).x;
}

void CommonPageScrollView::OnBeginDrag(const PointerEvent& event)
{
    dragStartX.reset();
    if (!CanDrag())
        return;
    diffX = 0;
    dragStartX = PointerX(event);
    Invoke(onScrollStartCallback);
}

void CommonPageScrollView::OnDrag(const PointerEvent& event)
{
    if (!CanDrag() || !dragStartX)
        return;
    diffX = PointerX(event) - *dragStartX;
    const float x = std::clamp(diffX, -scrollWidth, scrollWidth);
    content->SetLocalX(x);
    if (x == 0)
        return;

    // The only other page changes sides to be the one that comes into view.
    if (const Ref<SceneObject> other = PageAt((pageIndex + 1) % 2);
        PanelCount() == 2 && x * other->LocalPosition().x > 0)
        MoveTo(other, x > 0 ? -scrollWidth : scrollWidth, RestingY(*content));
    TintArrows(x > 0 ? Color::White() : arrowPressedColor, x > 0 ? arrowPressedColor : Color::White());
}

void CommonPageScrollView::OnEndDrag(const PointerEvent& event)
{
    const std::optional<float> start = std::exchange(dragStartX, std::nullopt);
    TintArrows(Color::White(), Color::White());
    if (!CanDrag() || !start)
        return;
    // Rounding on the way from pixels must not decide a drag of exactly the limit.
    diffX = std::round((PointerX(event) - *start) * 100) / 100;
    const int direction = diffX >= 0 ? 1 : -1;
    // The limit itself does not turn: at 50, a drag of 50.004 is rounded to 50 and slides back.
    const bool isTurning = std::abs(diffX) > swipeLimit;
    if (isTurning)
    {
        isPagingScroll = true;
        SlideToNeighbour(direction);
    }
    else
    {
        // A short drag raises neither `onPageChangeEvent` nor the complete callback.
        slide = Tweens::MoveX(content, 0, scrollTimer).OnComplete(Guard(this, [this] {
            slide = {};
            diffX = 0;
        }));
    }
    Invoke(scrollActionTriggerCallback, static_cast<float>(direction), isTurning, scrollTimer);
}

}

/*
 * Moves a strip of pages sideways and wraps it round by shifting pages by the strip's full span. A
 * page appears at its own x plus the strip's x. MovePage and OnEndDrag set `targetPosX` and a
 * direction, and OnFrame then carries the strip there and ends the move; a direction of 0 means
 * that no move is under way. SetData must come first, since it makes the pages and measures their
 * width.
 */
#include "App/CommonUI/EventCarousel/EventCarouselController.h"

#include "App/CommonUI/Widgets/StripRules.h"
#include "Engine/Core/Clock.h"
#include "Engine/UI/Layout.h"

#include <cmath>

namespace App::CommonUI
{

Routine EventCarouselController::SetData(int entries, PageSetup setup)
{
    count = std::max(entries, 0);
    while (static_cast<int>(cells.size()) < count)
    {
        const Ref<SceneObject> page = Instantiate(pageTemplate, content);
        // A provisional place: `cellWidth` is still 0 on the first call, and the pages are placed
        // again below once it is measured.
        page->SetLocalX(static_cast<float>(cells.size()) * cellWidth);
        cells.push_back(page);
    }
    for (int index = 0; index < static_cast<int>(cells.size()); ++index)
        cells[static_cast<std::size_t>(index)]->SetActive(index < count);
    cells.resize(static_cast<std::size_t>(count));
    Layout::Rebuild(Owner());
    cellWidth = Owner()->Size().x;
    if (activeDataIndex >= count)
        activeDataIndex = 0;
    // Taking off the strip's x places the pages without moving the strip. With a width of 600,
    // page 1 active and the strip at -600, page 2 gets 600 + 600 = 1200 and appears at 600, one
    // page to the right.
    for (int index = 0; index < count; ++index)
        cells[static_cast<std::size_t>(index)]->SetLocalX(
            static_cast<float>(StripRules::WrapIndex(index - activeDataIndex, count)) * cellWidth - StripX());
    RelocationCells();

    if (filling == Filling::OneAfterAnother)
    {
        for (int index = 0; index < count; ++index)
            co_await setup(cells[static_cast<std::size_t>(index)], index);
        co_return;
    }
    // The fills are all started before the first is awaited, so they overlap, and SetData ends
    // when the last of them has.
    std::vector<RoutineHandle> fills;
    for (int index = 0; index < count; ++index)
        fills.push_back(StartRoutine(setup(cells[static_cast<std::size_t>(index)], index)));
    for (const RoutineHandle& fill : fills)
        co_await fill;
}

void EventCarouselController::MovePage(int direction)
{
    if (isLock || count == 0)
        return;
    RelocationCells();
    ShowAllPages();
    ShowHidden(false);
    movePageDirection = direction;
    // Added to the target and not to the strip's present x, so a second press during a move goes
    // one full page further.
    targetPosX += cellWidth * static_cast<float>(direction);
    ChangePage(activeDataIndex - direction);
}

void EventCarouselController::SetPage(int index, bool lock)
{
    if (count == 0)
        return;
    index = StripRules::WrapIndex(index, count);
    for (int page = 0; page < count; ++page)
        cells[static_cast<std::size_t>(page)]->SetLocalX(static_cast<float>(page) * cellWidth);
    SetStripX(-static_cast<float>(index) * cellWidth);
    restPos = targetPosX = StripX();
    movePageDirection = 0;
    // A lock once set stays: a later call with `lock` false does not lift it.
    isLock = isLock || lock;
    ChangePage(index);
}

// The index may lie past either end. In a move the listener hears of the new page at the start,
// not on arrival.
void EventCarouselController::ChangePage(int index)
{
    activeDataIndex = StripRules::WrapIndex(index, count);
    if (onPageChanged)
        onPageChanged(activeDataIndex);
}

void EventCarouselController::OnBeginDrag(const PointerEvent& event)
{
    if (isLock || count == 0)
        return;
    // The active index already names the page that the move was heading for, so the strip jumps
    // there and the drag counts from it.
    if (movePageDirection != 0)
    {
        SetStripX(targetPosX);
        restPos = targetPosX;
        movePageDirection = 0;
    }
    else
        RelocationCells();
    // Keeps the grabbed point under the pointer: taken at 200 with the strip at -600 the offset is
    // 800, and a pointer at 150 then puts the strip at -650.
    diffPosX = event.LocalPoint(*Owner()).x - StripX();
    ShowAllPages();
    ShowHidden(false);
}

void EventCarouselController::OnDrag(const PointerEvent& event)
{
    if (isLock || count == 0)
        return;
    SetStripX(event.LocalPoint(*Owner()).x - diffPosX);
}

void EventCarouselController::OnEndDrag(const PointerEvent& event)
{
    if (isLock || count == 0)
        return;
    OnDrag(event);
    const float distance = std::abs(StripX() - restPos);
    const int pages = StripRules::DragPages(distance, cellWidth, movePageThreshold);
    if (pages == 0)
    {
        // The drag was too short, so the strip goes back. The direction must not be 0 even if the
        // strip has not moved, since OnFrame is what hides the other pages and shows
        // `hiddenObject` again.
        movePageDirection = StripX() > restPos ? RightMove : LeftMove;
        targetPosX = restPos;
        return;
    }
    const int direction = StripX() > restPos ? LeftMove : RightMove;
    movePageDirection = direction;
    // From rest at -600 with a width of 600, a drag to the right worth one page gives a target of
    // 0 and turns page 1 into page 0.
    targetPosX += static_cast<float>(pages * direction) * cellWidth;
    ChangePage(activeDataIndex - direction * pages);
}

void EventCarouselController::OnFrame()
{
    if (movePageDirection == 0 || isLock)
        return;
    const float step = autoScrollSpeed * Time::Delta();
    const float x = StripX();
    // Toward the target, whichever way the last arrow pointed: a turn against a move still under way ends there.
    if (std::abs(targetPosX - x) <= step)
        SetStripX(targetPosX);
    else
        SetStripX(x + (targetPosX > x ? step : -step));
    ShowAllPages();
    // The exact comparison works because arrival assigns `targetPosX` itself.
    if (StripX() != targetPosX)
        return;
    restPos = StripX();
    RelocationCells();
    movePageDirection = 0;
    ShowHidden(true);
    for (int index = 0; index < count; ++index)
        cells[static_cast<std::size_t>(index)]->SetActive(index == activeDataIndex);
}

// Moves pages that lie half a span or more from the view round to the other side. Of three pages
// 600 wide, one that appears at 1200 is past 900, half the span of 1800, and goes to -600. One
// call shifts a page once at most.
void EventCarouselController::RelocationCells()
{
    const float span = cellWidth * static_cast<float>(count);
    for (const Ref<SceneObject>& cell : cells)
    {
        const float shown = cell->LocalPosition().x + StripX();
        if (std::abs(shown) >= span * 0.5f && span > 0)
            cell->SetLocalX(cell->LocalPosition().x + (shown > 0 ? -span : span));
    }
}

void EventCarouselController::ShowAllPages()
{
    for (const Ref<SceneObject>& cell : cells)
        cell->SetActive(true);
}

void EventCarouselController::ShowHidden(bool isShown)
{
    for (const Ref<SceneObject>& object : hiddenObject)
        object->SetActive(isShown);
}

float EventCarouselController::StripX() const
{
    return content->LocalPosition().x;
}

void EventCarouselController::SetStripX(float x)
{
    content->SetLocalX(x);
}

}

/*
 * Lays characters out as a row of cells that wraps round, and moves it by drags and page turns.
 * The strip's x carries the motion, while Relocate shifts single cells so the row has no end.
 * Drags and MovePage only set a target and a direction; OnFrame then scrolls there and reports the
 * arrival. A direction of 0 means at rest. BuildCells must come before Place, which needs the
 * cells and their width.
 */
#include "App/ChangePartner/CharaStrip.h"

#include "Engine/Core/Clock.h"
#include "Engine/UI/Layout.h"

#include <cmath>

namespace App::ChangePartner
{

void CharaStripCell::Setup(const CharaPtr& model, int index)
{
    chara = model;
    dataIndex = index;
    Owner()->SetLocalScale(Vec3(1));
    UpdateContent(*chara);
}

void CharaStripView::ReloadData(CharaList list)
{
    gridDataList = std::move(list);
    BuildCells();
}

void CharaStripView::BuildCells()
{
    // Cells are never removed; surplus ones are hidden and reused when the list grows again.
    while (cells.size() < gridDataList.size())
        cells.push_back(Instantiate(cellTemplate, content));
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        const bool isUsed = i < gridDataList.size();
        cells[i]->Owner()->SetActive(isUsed);
        if (isUsed)
            cells[i]->Setup(gridDataList[i], static_cast<int>(i));
    }
    Layout::Rebuild(content);
    // Read after the rebuild, so that it is the width of the finished layout.
    cellWidth = content->Size().x;
}

void CharaStripView::Place(int index)
{
    activeDataIndex = StripRules::WrapIndex(index, static_cast<int>(gridDataList.size()));
    // The active cell sits at 0: with index 2 of five and a width of 100, the cells start at -200,
    // -100, 0, 100 and 200.
    for (std::size_t i = 0; i < gridDataList.size(); ++i)
        cells[i]->Owner()->SetLocalX(static_cast<float>(static_cast<int>(i) - activeDataIndex) * cellWidth);
    movePageDirection = 0;
    SetStripX(0);
    restPos = targetPosX = 0;
    Relocate();
    // Placing refreshes the page without OnArrived, so a direct jump does not trigger it.
    RefreshPage();
}

void CharaStripView::Relocate()
{
    const int count = static_cast<int>(gridDataList.size());
    for (int i = 0; i < count; ++i)
    {
        const Ref<SceneObject> cell = cells[static_cast<std::size_t>(i)]->Owner();
        const float x = cell->LocalPosition().x;
        cell->SetLocalX(x + StripRules::WrapShift(x, StripX(), cellWidth, count));
    }
}

void CharaStripView::OnFrame()
{
    if (movePageDirection == 0)
        return;
    const float step = autoScrollSpeed * Time::Delta();
    const float x = StripX();
    // Landing exactly on the target ends the scroll; plain steps could overshoot and swing round
    // it for ever.
    if (std::abs(targetPosX - x) <= step)
        SetStripX(targetPosX);
    else
        SetStripX(x + step * static_cast<float>(targetPosX > x ? 1 : -1));
    Relocate();
    if (StripX() != targetPosX)
        return;

    restPos = targetPosX;
    movePageDirection = 0;
    // Comes before OnArrived, which may use the model chosen here.
    RefreshPage();
    ShowHidden(true);
    OnArrived();
}

void CharaStripView::MovePage(int direction)
{
    if (!CanPage())
        return;
    // A turn during a scroll first finishes that scroll at once, so the pages do not drift off the
    // cell grid.
    if (movePageDirection != 0)
        SetStripX(targetPosX);
    ShowHidden(false);
    activeDataIndex = StripRules::WrapIndex(activeDataIndex - direction, static_cast<int>(gridDataList.size()));
    playVoiceFlg = true;
    ScrollTo(targetPosX + cellWidth * static_cast<float>(direction), direction);
}

void CharaStripView::ScrollTo(float target, int direction)
{
    targetPosX = target;
    movePageDirection = direction;
}

void CharaStripView::OnBeginDrag(const PointerEvent& event)
{
    if (!CanPage())
        return;
    if (movePageDirection != 0)
    {
        SetStripX(targetPosX);
        restPos = targetPosX;
        movePageDirection = 0;
        RefreshPage();
    }
    Relocate();
    // Keeps the grip point: strip at 40 and pointer at 100 give 60, so a pointer at 130 puts the
    // strip at 70.
    diffPosX = event.LocalPoint(*Owner()).x - StripX();
    ShowHidden(false);
}

void CharaStripView::OnDrag(const PointerEvent& event)
{
    if (!CanPage())
        return;
    SetStripX(event.LocalPoint(*Owner()).x - diffPosX);
    Relocate();
}

void CharaStripView::OnEndDrag(const PointerEvent& event)
{
    if (!CanPage())
        return;
    OnDrag(event);
    const float distance = std::abs(StripX() - restPos);
    const int pages = distance <= movePageThreshold ? 0 : PagesOfDrag(distance);
    if (pages == 0)
    {
        // Springs back; reaching the rest position counts as an arrival all the same.
        ScrollTo(restPos, StripX() > restPos ? RightMove : LeftMove);
        return;
    }
    const int direction = StripX() > restPos ? LeftMove : RightMove;
    playVoiceFlg = true;
    // Index and strip run opposite ways: moving the strip right by one cell shows the character
    // before.
    activeDataIndex = StripRules::WrapIndex(activeDataIndex - direction * pages, static_cast<int>(gridDataList.size()));
    ScrollTo(restPos + static_cast<float>(pages * direction) * cellWidth, direction);
}

float CharaStripView::StripX() const
{
    return content->LocalPosition().x;
}

void CharaStripView::SetStripX(float x)
{
    content->SetLocalX(x);
}

void CharaStripView::ShowHidden(bool isShown)
{
    if (hiddenObject)
        hiddenObject->SetActive(isShown);
}

}

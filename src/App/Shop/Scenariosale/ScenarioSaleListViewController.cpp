/*
 * Drives a horizontal carousel whose position is counted in cells, not pixels. The arrows change
 * targetPosX and a drag changes scrollPosX directly; OnFrame then eases the position to the target
 * and places the cells. SetCellList creates the cells from a template, which OnStart measures and
 * switches off.
 */
#include "App/Shop/Scenariosale/ScenarioSaleListViewController.h"

#include "App/Common/UI/UI.h"
#include "Vestra/CommonUI/Views/PageFooterContainerController.h"

#include <cmath>

namespace App::Shop::Scenariosale
{

namespace
{

/// Closer than this, the carousel stands on its target.
constexpr float SettleDistance = 0.01f;

}

void ScenarioSaleListViewCell::SetPurchased(bool isPurchased)
{
    purchasedObject->SetActive(isPurchased);
    thumbnailImage->SetColor(isPurchased ? PurchasedColor : Color::White());
}

// With 8 cells and 3 shown, 2.5 settles on 2, 3.5 on 4, and 6.2 is cut to 5, the last position.
// The inner max keeps the upper bound from falling below 0 when there are fewer cells than places,
// as std::clamp needs ordered bounds.
int ScenarioSaleListViewController::SettledTarget(float scrollPosX, int cellCount, int shown)
{
    const int nearest = static_cast<int>(std::nearbyint(scrollPosX)); // the default rounding takes halves to even
    return std::clamp(nearest, 0, std::max(0, cellCount - shown));
}

void ScenarioSaleListViewController::OnStart()
{
    space = baseCell->Owner()->Size().x + mergin;
    if (leftArrowButton)
        leftArrowButton->onClick.Set(Bind(this, &ScenarioSaleListViewController::OnLeftArrowClick));
    if (rightArrowButton)
        rightArrowButton->onClick.Set(Bind(this, &ScenarioSaleListViewController::OnRightArrowClick));
    baseCell->Owner()->SetActive(false);
}

// Appends cells and removes none, so it expects to be called once per list.
void ScenarioSaleListViewController::SetCellList(const std::vector<CellInfo>& infos)
{
    for (const CellInfo& info : infos)
    {
        const Ref<ScenarioSaleListViewCell> cell = Instantiate(baseCell, cellParent);
        cell->Owner()->SetActive(true);
        cell->thumbnailImage->SetTexture(info.Texture);
        cell->button->onClick.Add(this, info.Action);
        cell->SetPurchased(info.IsPurchased);
        cellList.push_back(cell);
    }
    const int count = static_cast<int>(infos.size());
    markerController->Init(count, 0, showCellNum);
    // The same condition as IsScrollEnabled: the page marks appear only when there is something to
    // scroll.
    markerController->Owner()->SetActive(count > showCellNum);
    UpdateArrows();
}

void ScenarioSaleListViewController::OnFrame()
{
    if (cellList.size() < 2)
        return;
    if (!isDragging)
    {
        // Each frame covers scrollSpeed of the remaining way: at 0.25, a move from 0 to 1 passes
        // 0.25 and 0.4375. Such steps only get closer, so the last bit is snapped, and the marker
        // changes at that point.
        if (std::abs(static_cast<float>(targetPosX) - scrollPosX) <= SettleDistance)
        {
            scrollPosX = static_cast<float>(targetPosX);
            markerController->ChangeColor(targetPosX);
        }
        else
            scrollPosX += (static_cast<float>(targetPosX) - scrollPosX) * scrollSpeed;
    }
    // Centres the visible group on x = 0. With 3 shown, a pitch of 224 and position 0, the first
    // three cells stand at -224, 0 and 224.
    for (std::size_t index = 0; index < cellList.size(); ++index)
        if (cellList[index])
            cellList[index]->Owner()->SetLocalX(
                space * (static_cast<float>(index) - scrollPosX - static_cast<float>(showCellNum - 1) * 0.5f));
    UpdateArrows();
}

void ScenarioSaleListViewController::UpdateArrows()
{
    const bool isEnabled = IsScrollEnabled();
    if (leftArrowButton)
        leftArrowButton->Owner()->SetActive(isEnabled && targetPosX > 0);
    if (rightArrowButton)
        rightArrowButton->Owner()->SetActive(isEnabled && targetPosX < LastTarget());
}

void ScenarioSaleListViewController::OnLeftArrowClick()
{
    if (IsScrollEnabled() && targetPosX > 0)
        --targetPosX;
}

void ScenarioSaleListViewController::OnRightArrowClick()
{
    if (IsScrollEnabled() && targetPosX < LastTarget())
        ++targetPosX;
}

// Claims only drags that are at least as horizontal as they are vertical; an exact diagonal counts
// as horizontal.
bool ScenarioSaleListViewController::WantsDrag(Vec2 direction) const
{
    return IsScrollEnabled() && std::abs(direction.x) >= std::abs(direction.y);
}

void ScenarioSaleListViewController::OnBeginDrag(const PointerEvent&)
{
    if (IsScrollEnabled())
        isDragging = true;
}

void ScenarioSaleListViewController::OnDrag(const PointerEvent& event)
{
    // Turns pixels into cells: at a pitch of 224, dragging 112 to the right lowers the position by
    // 0.5. The test on space prevents a division by zero before OnStart has measured the template.
    // The position may leave the valid range here, and OnEndDrag brings it back.
    if (IsScrollEnabled() && space > 0)
        scrollPosX -= event.delta.x / space;
}

void ScenarioSaleListViewController::OnEndDrag(const PointerEvent&)
{
    if (!IsScrollEnabled())
        return;
    targetPosX = SettledTarget(scrollPosX, static_cast<int>(cellList.size()), showCellNum);
    isDragging = false;
}

}

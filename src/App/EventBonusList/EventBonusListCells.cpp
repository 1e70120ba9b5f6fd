/*
 * Hides a reward cell's contents while its world bounds lie outside the visible band, testing this
 * anew each frame for cells that have `hidesOutsideBand` set.
 */
#include "App/EventBonusList/EventBonusListCells.h"

#include "Engine/Core/SceneObject.h"

namespace App::EventBonusList
{

void EventBonusListAnyCell::OnStart()
{
    if (hidesOutsideBand)
        HindContent();
}

void EventBonusListAnyCell::OnFrame()
{
    if (hidesOutsideBand)
    {
        const Rect bounds = Owner()->WorldBounds();
        if (IsInVisibleBand(bounds.Min().y, bounds.Max().y))
            ShowContent();
        else
            HindContent();
    }
}

void EventBonusListAnyCell::SetContentActive(bool isActive)
{
    // Called every frame, so the children are touched only when the state really changes.
    if (isActive == isContentShown)
        return;
    isContentShown = isActive;
    const auto children = Owner()->Children();
    for (std::size_t index = 1; index < children.size(); ++index)
        children[index]->SetActive(isActive);
}

}

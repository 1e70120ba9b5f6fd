#pragma once

#include "App/Card/CardListGridViewController.h"

// Pieces that the grids of owned cards share.
namespace App::Card
{

/// Numbers from 1 in a `SwitchToggle`, whose index is the place from 0.
Node PositionMarks(Ref<CommonUI::SwitchToggle>& slot, int count = CardListGridViewController::PositionMarks);
/// The character filter and the order, side by side.
Node GridTools(Ref<CommonText>& filterLabel, Ref<CommonText>& sortLabel, Action onFilter, Action onSort,
               Ref<CommonButton>* filterButton = nullptr, Ref<CommonButton>* sortButton = nullptr);
/// The grid with the notice that no card is shown.
Node CardGrid(Ref<CardListGridViewController>& grid, Ref<ScrollRect>& scroll, Ref<SceneObject>& attention);

}

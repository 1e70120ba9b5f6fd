/*
 * Watches the public `swipeMode` field, so a plain assignment is enough to switch the animator's
 * flag and to enable or disable both buttons together.
 */
#include "Vestra/CommonUI/Views/SwipeArrowController.h"

#include "Engine/Animation/Animator.h"
#include "Vestra/CommonUI/CommonButton.h"

namespace Vestra::CommonUI
{

void SwipeArrowController::OnStart()
{
    Watch([this] { return swipeMode; }).Subscribe(this, [this](SwipeArrowMode mode) { Show(mode); });
}

void SwipeArrowController::Show(SwipeArrowMode mode) const
{
    Owner()->GetComponent<Animator>()->SetBool(ArrowTypeParameter, mode == SwipeArrowMode::None);
    rightArrow->SetEnabled(mode == SwipeArrowMode::Both);
    leftArrow->SetEnabled(mode == SwipeArrowMode::Both);
}

}

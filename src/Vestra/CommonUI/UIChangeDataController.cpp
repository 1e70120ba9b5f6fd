/*
 * Shows a title with two counts and animates the direction of the change. `Init` sets everything
 * at once, and `OnStart` applies the stored arrow setting and counts again. Both counts get their
 * text from `TextOf`, as a time span or as a number.
 */
#include "Vestra/CommonUI/UIChangeDataController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Data/Format.h"
#include "Vestra/CommonUI/CommonText.h"

namespace Vestra::CommonUI
{

void UIChangeDataController::Init(const std::string& title, std::int64_t before, std::int64_t after, bool withArrow,
                                  bool asTime)
{
    isTimeFormat = asTime;
    if (!isTimeFormat)
    {
        useUpDownArrow = withArrow;
        upDownArrow->SetActive(useUpDownArrow);
    }
    SetTitle(title);
    // The earlier count goes in first, because `SetAfterCount` compares with it to pick the
    // trigger.
    SetBeforeCount(before);
    SetAfterCount(after);
}

void UIChangeDataController::OnStart()
{
    upDownArrow->SetActive(useUpDownArrow);
    SetBeforeCount(beforeCount);
    SetAfterCount(afterCount);
}

void UIChangeDataController::SetTitle(const std::string& title)
{
    titleText->SetText(title);
}

void UIChangeDataController::SetBeforeCount(std::int64_t count)
{
    beforeCount = count;
    beforeCountText->SetText(TextOf(count));
}

void UIChangeDataController::SetAfterCount(std::int64_t count)
{
    afterCount = count;
    afterCountText->SetText(TextOf(count));
    // 1200 to 1500 triggers up and 1500 to 1200 down; equal counts and times trigger nothing.
    if (!isTimeFormat && count != beforeCount)
        upDownAnimator->SetTrigger(count < beforeCount ? DownTrigger : UpTrigger);
}

std::string UIChangeDataController::TextOf(std::int64_t count) const
{
    return isTimeFormat ? TimeSpan::FromSeconds(static_cast<double>(count)).ToString() : FormatValue(count, "N0");
}

}

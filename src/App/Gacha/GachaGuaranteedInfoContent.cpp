/*
 * Turns a draw count into the state of the guarantee gauge and writes it to the labels and the
 * image.
 */
#include "App/Gacha/GachaGuaranteedInfoContent.h"

#include "App/Common/UI/UI.h"

namespace App::Gacha
{

std::optional<GuaranteeProgress> ProgressOf(int currentCount, int goalCount)
{
    // Also keeps the division and remainder below from running with a goal of zero.
    if (goalCount <= 0 || currentCount < 0)
        return std::nullopt;
    // With a goal of 10, a count of 19 gives cycle 1 and progress 9: a pickup cycle, 0.9 full,
    // next draw guaranteed. A count of 20 starts cycle 2 at progress 0.
    const int cycles = currentCount / goalCount;
    const int progress = currentCount % goalCount;
    return GuaranteeProgress{.isPickupCycle = cycles % 2 == 1,
                             .progress = progress,
                             .fill = static_cast<float>(progress) / static_cast<float>(goalCount),
                             .isNextGuaranteed = goalCount - progress == 1};
}

void GachaGuaranteedInfoContent::SetupGuaranteedInfoContent(int rarity, int currentCount, int goalCount)
{
    const std::optional<GuaranteeProgress> state = ProgressOf(currentCount, goalCount);
    // Set before the early return, so a gacha without a guarantee clears the value left by the
    // previous one.
    IsNextGuaranteed = state && state->isNextGuaranteed;
    Owner()->SetActive(state.has_value());
    if (!state)
        return;
    _titleText->SetText(_languageManager->Format(
        state->isPickupCycle ? LocalizeKey::GuaranteedPickupTitle : LocalizeKey::GuaranteedTitle, rarity));
    _currentCount->SetText(std::to_string(state->progress));
    _goalCount->SetText(std::to_string(goalCount));
    _gaugeImage->SetFillAmount(state->fill);
}

}

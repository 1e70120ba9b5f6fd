/*
 * Computes the wait and the story points before and after a speed-up, and keeps both sides current
 * while the cool-down runs. The constructor takes a snapshot; Follow then takes the new cool-down
 * values in order, because FollowTickets remembers whether the point due at 0 has been counted.
 */
#include "App/CommonUI/UseItemModal/SpeedUpPreview.h"

#include "App/CommonUI/ItemDialog/ItemDialogController.h"
#include "App/CommonUI/OwnedItem/ItemBoxConfig.h"
#include "Engine/Core/Math.h"

namespace App::CommonUI::UseItemModal
{

using ItemBoxConfig::MAX_STORY_POINT;

SpeedUpPreview::SpeedUpPreview(int coolTime, int storyPoints, int effectSeconds, int periodSeconds)
    : beforeCoolTime(coolTime), afterCoolTime(SaturatingAdd(coolTime, effectSeconds)), beforeTicket(storyPoints),
      afterTicket(storyPoints), effect(effectSeconds), period(periodSeconds)
{
    if (afterCoolTime >= 1)
        return;
    // EndsFull reads afterTicket, so the point is added first. With 600 seconds left, an effect of
    // -1800 and a period of 7200, the wait becomes -1200 + 7200 = 6000.
    afterTicket = SaturatingAdd(afterTicket, 1);
    afterCoolTime = EndsFull() ? 0 : SaturatingAdd(afterCoolTime, period);
}

std::optional<int> SpeedUpPreview::Follow(int coolTime)
{
    beforeCoolTime = coolTime;
    afterCoolTime = SaturatingAdd(coolTime, effect);
    if (afterCoolTime < 0)
        afterCoolTime = EndsFull() ? 0 : SaturatingAdd(afterCoolTime, period);

    std::optional<int> restart;
    // No new wait starts when the points end up full. Otherwise whole periods are added: -700 with
    // a period of 300 has 3 periods over and restarts at 200.
    if (coolTime < 0 && EndsFull())
        beforeCoolTime = 0;
    else if (coolTime < 0)
        restart = SaturatingCast<int>(coolTime + std::int64_t{period} * PeriodsOver(coolTime));
    FollowTickets(coolTime);
    return restart;
}

void SpeedUpPreview::FollowTickets(int coolTime)
{
    // The step from 0 to -1 is the same expiry, not another one.
    const int counted = std::exchange(isDueCounted, coolTime == 0) ? 1 : 0;
    // At 0 one period is over and adds a point; at -1 it is still one period, less the one
    // counted, so nothing is added.
    if (beforeCoolTime <= 0 && beforeTicket < MAX_STORY_POINT)
        beforeTicket = std::min(SaturatingAdd(beforeTicket, PeriodsOver(coolTime) - counted), MAX_STORY_POINT);
    if (afterCoolTime <= 0 && beforeTicket < MAX_STORY_POINT)
        afterTicket = beforeTicket + 1;
}

bool SpeedUpPreview::HasNothingToSpeedUp() const
{
    return beforeCoolTime == 0 && afterCoolTime == 0 && EndsFull();
}

bool SpeedUpPreview::EndsFull() const
{
    return afterTicket >= MAX_STORY_POINT;
}

int SpeedUpPreview::PeriodsOver(int coolTime) const
{
    // Widened before the sign changes, because the lowest int has no positive counterpart.
    return SaturatingCast<int>(ItemDialog::Quotient(-std::int64_t{coolTime}, period) + 1);
}

}

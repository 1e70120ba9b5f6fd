/*
 * Turns a point total into a level, the points still missing and a bar fill, then draws them at
 * once or as a count-up. Each step of the count-up goes through the same drawing as a still gauge,
 * and oldLevel carries the last drawn level between steps.
 */
#include "App/PartyEvent/PartyLevelGauge.h"

#include "App/Common/UI/UI.h"

namespace App::PartyEvent
{

namespace
{

using Level = Api::PartyMst::PartyEvent::Level;

const Level* LevelRecord(const Api::PartyMst::PartyEvent& event, int level)
{
    // Searches by level number, not by position. The pointer leads into the event's own list and
    // must not outlive it.
    const auto found = std::ranges::find(event.level_list, level, &Level::party_level);
    return found == event.level_list.end() ? nullptr : &*found;
}

}

PartyLevelState PartyLevelState::Of(const Api::PartyMst::PartyEvent& event, int points)
{
    PartyLevelState state{.level = event.GetLevelByPartyPoint(points)};
    const Level* next = LevelRecord(event, state.level + 1);
    // Levels 2 to 5 in four records make level 5 the top.
    if (state.level == static_cast<int>(event.level_list.size()) + 1 || !next)
    {
        state.isTopLevel = true;
        return state;
    }
    const Level* current = LevelRecord(event, state.level);
    const int base = current ? current->required_party_point : 0;
    state.required = next->required_party_point - points;
    const int span = next->required_party_point - base;
    // With levels at 100 and 300 points, 150 points give 50 / 200 = 0.25 and leave 150 required. A
    // span of zero would divide by zero.
    state.fill = span > 0 ? static_cast<float>(points - base) / static_cast<float>(span) : 0;
    return state;
}

void PartyLevelGauge::SetGauge(const Api::PartyMst::PartyEvent& event, int points, bool levelUpFlag)
{
    const PartyLevelState state = PartyLevelState::Of(event, points);
    // Compared before oldLevel is overwritten, or no rise would ever be seen.
    if (levelUpFlag && state.level != oldLevel)
        levelUp->SetActive(true);
    oldLevel = state.level;
    levelText->SetText(std::to_string(state.level));
    pointBarImage->Owner()->SetActive(!state.isTopLevel);
    pointBarMax->SetActive(state.isTopLevel);
    if (state.isTopLevel)
    {
        requiredText->SetText(LevelMaxRequiredText);
        return;
    }
    requiredText->SetText(std::to_string(state.required));
    pointBarImage->SetFillAmount(state.fill);
}

void PartyLevelGauge::SetLevelGaugeAnimation(Api::PartyMst::PartyEvent event, int total, int added, Action endAction)
{
    // The event is taken by value because the tween's callback uses its copy long after this call
    // returns. Seeding oldLevel with the starting level keeps the first step from counting as a
    // rise.
    const int start = total - added;
    oldLevel = event.GetLevelByPartyPoint(start);
    *animation = Tweens::Value(this, start, total, AnimationSeconds, [this, event](int value) {
                     SetGauge(event, value, true);
                 }).OnComplete(std::move(endAction));
}

}

/*
 * Keeps one constant table for each kind of story event, so the mission's controllers can stay
 * free of branches on the kind. They ask MissionKindOf for the row of the current kind and read
 * texts, help page, item type and the function that stores the seen mission from it. A new kind
 * needs a row here and a case in the switch.
 */
#include "App/ScenarioEventMission/ScenarioEventMissionKinds.h"

#include "App/Common/User/UserConfig.h"
#include "App/ScenarioEventMission/ScenarioEventParameterMissionController.h"

namespace App::ScenarioEventMission
{

namespace
{

namespace UserConfig = Common::User::UserConfig;
using Vestra::Missions::MissionGroupCd;
using ItemType = Navigation::ItemSelect::ItemType;

using Label = ScenarioEventParameterMissionController::LocalizeKey;

const MissionKindInfo Scenario{
    .missionGroupCd = MissionGroupCd::ParameterInScenarioEvent,
    .headerTitle = "SCENARIO_EVENT_PARAMETER_MISSION_TITLE",
    .helpUrl = "TUTORIAL_SCENARIO_EVENT_MISSION_PARAMETER_URL",
    .helpTitle = "SCENARIO_EVENT_PARAMETER_MISSION_HELP_MODAL_TITLE",
    .itemType = ItemType::ScenarioEventParam,
    .ratioText = Label::ScenarioEventStoryMissionPercentText,
    .myParamText = Label::ScenarioEventParameterMyLovepoint,
    .requiredText = Label::ScenarioEventParameterReqiredLovepoint,
    .setCanClearCheck = UserConfig::SetScenarioEventParameterMissionCanClearCheck,
};

// Differs from the scenario row in every field, including the mission group.
const MissionKindInfo Rookie{
    .missionGroupCd = MissionGroupCd::ParameterInRookieEvent,
    .headerTitle = "SCENARIO_EVENT_PARAMETER_MISSION_ROOKIE_TITLE",
    .helpUrl = "TUTORIAL_ROOKIE_EVENT_MISSION_PARAMETER_URL",
    .helpTitle = "SCENARIO_EVENT_PARAMETER_MISSION_ROOKIE_HELP_MODAL_TITLE",
    .itemType = ItemType::RookieEventParam,
    .ratioText = Label::ScenarioEventStoryMissionRookiePercentText,
    .myParamText = Label::ScenarioEventParameterRookieMyLovepoint,
    .requiredText = Label::ScenarioEventParameterRookieReqiredLovepoint,
    .setCanClearCheck = UserConfig::SetRookieEventParameterMissionCanClearCheck,
};

// Shares the scenario row's mission group and wording. Just the help page, the item type and the
// setter differ, so a change to the shared texts has to be made in both rows.
const MissionKindInfo Archive{
    .missionGroupCd = MissionGroupCd::ParameterInScenarioEvent,
    .headerTitle = "SCENARIO_EVENT_PARAMETER_MISSION_TITLE",
    .helpUrl = "TUTORIAL_ARCHIVE_EVENT_MISSION_PARAMETER_URL",
    .helpTitle = "SCENARIO_EVENT_PARAMETER_MISSION_HELP_MODAL_TITLE",
    .itemType = ItemType::ArchiveEventParam,
    .ratioText = Label::ScenarioEventStoryMissionPercentText,
    .myParamText = Label::ScenarioEventParameterMyLovepoint,
    .requiredText = Label::ScenarioEventParameterReqiredLovepoint,
    .setCanClearCheck = UserConfig::SetArchiveEventParameterMissionCanClearCheck,
};

}

// The reference points to a constant of this file and stays valid for the whole run, so callers
// may hold it across a co_await.
const MissionKindInfo& MissionKindOf(EventKind kind)
{
    switch (kind)
    {
    case EventKind::ScenarioEvent: return Scenario;
    case EventKind::RookieEvent: return Rookie;
    case EventKind::ArchiveEvent: return Archive;
    }
    // Reached when the value matches no case, for example after a cast from an unknown number. The
    // switch has no default, which lets a compiler warn about an enumerator that was left out.
    return Scenario;
}

}

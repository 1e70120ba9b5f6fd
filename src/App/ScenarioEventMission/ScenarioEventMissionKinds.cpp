#include "App/ScenarioEventMission/ScenarioEventMissionKinds.h"

#include "App/Common/User/UserConfig.h"

namespace App::ScenarioEventMission
{

namespace
{

namespace UserConfig = Common::User::UserConfig;
using Vestra::Missions::MissionGroupCd;
using ItemType = Navigation::ItemSelect::ItemType;

constexpr std::string_view PercentText = "SCENARIO_EVENT_STORY_MISSION_PERCENT_TEXT";
constexpr std::string_view MyLovepoint = "SCENARIO_EVENT_PARAMETER_MY_LOVEPOINT";
constexpr std::string_view ReqiredLovepoint = "SCENARIO_EVENT_PARAMETER_REQUIRED_LOVEPOINT";

const MissionKindInfo Scenario{
    .missionGroupCd = MissionGroupCd::ParameterInScenarioEvent,
    .headerTitle = "SCENARIO_EVENT_PARAMETER_MISSION_TITLE",
    .helpUrl = "TUTORIAL_SCENARIO_EVENT_MISSION_PARAMETER_URL",
    .helpTitle = "SCENARIO_EVENT_PARAMETER_MISSION_HELP_MODAL_TITLE",
    .itemType = ItemType::ScenarioEventParam,
    .ratioText = PercentText,
    .myParamText = MyLovepoint,
    .requiredText = ReqiredLovepoint,
    .setCanClearCheck = UserConfig::SetScenarioEventParameterMissionCanClearCheck,
};

const MissionKindInfo Rookie{
    .missionGroupCd = MissionGroupCd::ParameterInRookieEvent,
    .headerTitle = "SCENARIO_EVENT_PARAMETER_MISSION_ROOKIE_TITLE",
    .helpUrl = "TUTORIAL_ROOKIE_EVENT_MISSION_PARAMETER_URL",
    .helpTitle = "SCENARIO_EVENT_PARAMETER_MISSION_ROOKIE_HELP_MODAL_TITLE",
    .itemType = ItemType::RookieEventParam,
    .ratioText = "SCENARIO_EVENT_STORY_MISSION_ROOKIE_PERCENT_TEXT",
    .myParamText = "SCENARIO_EVENT_PARAMETER_ROOKIE_MY_LOVEPOINT",
    .requiredText = "SCENARIO_EVENT_PARAMETER_ROOKIE_REQUIRED_LOVEPOINT",
    .setCanClearCheck = UserConfig::SetRookieEventParameterMissionCanClearCheck,
};

const MissionKindInfo Archive{
    .missionGroupCd = MissionGroupCd::ParameterInScenarioEvent,
    .headerTitle = "SCENARIO_EVENT_PARAMETER_MISSION_TITLE",
    .helpUrl = "TUTORIAL_ARCHIVE_EVENT_MISSION_PARAMETER_URL",
    .helpTitle = "SCENARIO_EVENT_PARAMETER_MISSION_HELP_MODAL_TITLE",
    .itemType = ItemType::ArchiveEventParam,
    .ratioText = PercentText,
    .myParamText = MyLovepoint,
    .requiredText = ReqiredLovepoint,
    .setCanClearCheck = UserConfig::SetArchiveEventParameterMissionCanClearCheck,
};

}

const MissionKindInfo& MissionKindOf(EventKind kind)
{
    switch (kind)
    {
    case EventKind::ScenarioEvent: return Scenario;
    case EventKind::RookieEvent: return Rookie;
    case EventKind::ArchiveEvent: return Archive;
    }
    return Scenario;
}

}

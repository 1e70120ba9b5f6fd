#pragma once

#include "App/Common/Const/EventKind.h"
#include "App/Navigation/ItemSelect.h"
#include "Vestra/Missions/MissionInfo.h"

#include <string>
#include <string_view>

/// What the parameter mission of each kind of story event says and keeps; the rest is the kind's own table.
namespace App::ScenarioEventMission
{

struct MissionKindInfo
{
    Vestra::Missions::MissionGroupCd missionGroupCd;
    std::string_view headerTitle;
    std::string_view helpUrl;
    std::string_view helpTitle;
    Navigation::ItemSelect::ItemType itemType;
    std::string_view ratioText;
    std::string_view myParamText;
    std::string_view requiredText;
    /// The mission whose start screen the player has seen, per character; empty for none.
    void (*setCanClearCheck)(const std::string& charaCode, const std::string& missionCode);
};

/// The scenario event's row stands in for a value outside the enumeration.
const MissionKindInfo& MissionKindOf(EventKind kind);

}

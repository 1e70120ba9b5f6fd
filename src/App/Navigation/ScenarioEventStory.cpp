/*
 * Opens a story event's chapters, mission and completion, each with the record of its own
 * namespace.
 */
#include "App/Navigation/ScenarioEventStory.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation
{

void ScenarioEventStoryList::ChangeScene(std::string eventCd, EventKind eventKind)
{
    Open(SceneConst::Name::ScenarioEventStoryListScene, {.argument = SceneParam{std::move(eventCd), eventKind}});
}

void ScenarioEventMission::ChangeScene(SceneParam param)
{
    Open(SceneConst::Name::ScenarioEventMissionScene, {.argument = std::move(param)});
}

void ScenarioEventStoryComplete::ChangeScene(SceneParam param)
{
    // Input stays open here, while the chapters and the mission block it until they are ready.
    Open(SceneConst::Name::ScenarioEventStoryCompleteScene, {.argument = std::move(param), .blocksInput = false});
}

}

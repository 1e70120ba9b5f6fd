/*
 * Ties the story list and story complete scenes to their layouts: each registration pairs a scene
 * name with a callback that builds the layout, so no layout is built until its callback runs.
 */
#include "App/ScenarioEventStory/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/ScenarioEventStory/ScenarioEventStoryCompleteController.h"
#include "App/ScenarioEventStory/ScenarioEventStoryListController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::ScenarioEventStory
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::ScenarioEventStoryListScene,
                               [] { return Build(ScenarioEventStoryListLayout); });
    Service<Scenes>().Register(SceneConst::Name::ScenarioEventStoryCompleteScene,
                               [] { return Build(ScenarioEventStoryCompleteLayout); });
}

}

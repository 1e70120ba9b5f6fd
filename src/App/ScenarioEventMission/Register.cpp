/*
 * Ties the mission scene's name to a builder, so the layout is built when the scene is requested,
 * not at registration.
 */
#include "App/ScenarioEventMission/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/ScenarioEventMission/ScenarioEventMissionSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::ScenarioEventMission
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::ScenarioEventMissionScene,
                               [] { return Build(ScenarioEventMissionSceneLayout); });
}

}

/*
 * Hands Scenes a builder for the mission scene under its scene name; the layout is wrapped in a
 * lambda, not built here.
 */
#include "App/MissionScene/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/MissionScene/MissionSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::MissionScene
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::MissionScene, [] { return Build(MissionSceneLayout); });
}

}

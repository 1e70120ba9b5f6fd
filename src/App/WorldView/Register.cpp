/*
 * Ties the world view scene's name to a function that builds its layout when called.
 */
#include "App/WorldView/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/WorldView/WorldViewTopSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::WorldView
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::WorldViewTopScene, [] { return Build(WorldViewTopLayout); });
}

}

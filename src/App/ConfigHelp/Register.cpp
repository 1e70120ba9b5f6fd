/*
 * Ties the scene's name to a factory that builds the layout's node tree on each call.
 */
#include "App/ConfigHelp/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/ConfigHelp/ConfigHelpSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::ConfigHelp
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::ConfigHelpScene, [] { return Build(ConfigHelpLayout); });
}

}

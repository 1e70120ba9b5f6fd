/*
 * Ties the scene name to a function that builds the layout, so registering alone builds nothing.
 */
#include "App/AdList/Register.h"

#include "App/AdList/AdListSceneController.h"
#include "App/Common/Const/SceneConst.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::AdList
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::AdListScene, [] { return Build(AdListLayout); });
}

}

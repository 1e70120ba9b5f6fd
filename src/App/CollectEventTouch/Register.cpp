/*
 * Ties the touch game's scene name to its layout; the lambda puts off building until the registry
 * calls it.
 */
#include "App/CollectEventTouch/Register.h"

#include "App/CollectEventTouch/CollectEventTouchGameSceneController.h"
#include "App/Common/Const/SceneConst.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::CollectEventTouch
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::CollectEventTouchGameScene,
                               [] { return Build(CollectEventTouchGameLayout); });
}

}

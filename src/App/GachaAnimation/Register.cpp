/*
 * Registers the scene under its name, with a function that builds the node tree from
 * GachaAnimationLayout when called.
 */
#include "App/GachaAnimation/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/GachaAnimation/GachaAnimationController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::GachaAnimation
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::GachaAnimationScene, [] { return Build(GachaAnimationLayout); });
}

}

/*
 * Ties the two take-over scene names to functions that build their layouts, so registering builds
 * no screen; that happens when a function is called.
 */
#include "App/TakeOver/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/TakeOver/TakeOverSceneController.h"
#include "App/TakeOver/TakeOverSettingSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::TakeOver
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::TakeOverScene, [] { return Build(TakeOverLayout); });
    Service<Scenes>().Register(SceneConst::Name::TakeOverSettingScene, [] { return Build(TakeOverSettingLayout); });
}

}

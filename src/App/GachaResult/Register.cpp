/*
 * Registers the gacha result scene under its name with a function that builds its layout when
 * called.
 */
#include "App/GachaResult/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/GachaResult/GachaResultController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::GachaResult
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::GachaResultScene, [] { return Build(GachaResultLayout); });
}

}

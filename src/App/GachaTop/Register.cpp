/*
 * Makes the gacha scene known by its name; the layout is built only when the factory runs.
 */
#include "App/GachaTop/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/GachaTop/GachaTopController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::GachaTop
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::GachaScene, [] { return Build(GachaTopLayout); });
}

}

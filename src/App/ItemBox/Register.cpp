/*
 * Makes the item box scene known by its name; the layout is built only when the factory runs.
 */
#include "App/ItemBox/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/ItemBox/ItemBoxSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::ItemBox
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::ItemBoxScene, [] { return Build(ItemBoxLayout); });
}

}

/*
 * Ties the item selection scene's name to a function that builds its layout whenever the scene is
 * wanted.
 */
#include "App/Mission/ItemSelect/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Mission/ItemSelect/ItemSelectController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::Mission::ItemSelect
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::ItemSelectScene, [] { return Build(ItemSelectLayout); });
}

}

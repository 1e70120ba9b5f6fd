/*
 * Registers the gacha list scene under its name, with a function that builds the layout when
 * called.
 */
#include "App/GachaItemList/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/GachaItemList/GachaItemListController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::GachaItemList
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::GachaItemListScene, [] { return Build(GachaItemListLayout); });
}

}

/*
 * Registers the epilogue shop's scene under its name; the layout is built when the factory runs,
 * not at registration.
 */
#include "App/EpilogueShop/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/EpilogueShop/ScenarioEventEpilogueShopController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"

namespace App::EpilogueShop
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::ScenarioEventEpilogueShopScene,
                               [] { return Build(ScenarioEventEpilogueShopLayout); });
}

}

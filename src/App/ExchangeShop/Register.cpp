/*
 * Ties the exchange shop scene's name to a factory; the lambda puts off Make until the registry
 * calls it.
 */
#include "App/ExchangeShop/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Common/UI/UI.h"
#include "App/ExchangeShop/ExchangeShopSceneController.h"
#include "Engine/Scene/Scenes.h"

namespace App::ExchangeShop
{

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::ExchangeShopScene, [] { return ExchangeShopSceneController::Make(); });
}

}

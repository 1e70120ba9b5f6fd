/*
 * Ties each shop scene's name to a function that builds its node tree. Register hands the scene
 * service lambdas and builds nothing itself; a tree comes into being when its lambda is called. A
 * scene is found by the SceneConst name used here, so navigation has to use the same constant.
 */
#include "App/Shop/ShopScene/Register.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Common/UI/UI.h"
#include "App/Shop/CombinedsaleShop/CombinedsaleController.h"
#include "App/Shop/GemShop/GemShopRootController.h"
#include "App/Shop/ItemShop/ItemShopRootController.h"
#include "App/Shop/MonthlySpecialShop/MonthlySpecialShopRootController.h"
#include "App/Shop/MyAvatarShop/MyAvatarShopSceneController.h"
#include "App/Shop/MyBirthdayCombinedsale/MyBirthdayCombinedsaleTopSceneController.h"
#include "App/Shop/Scenariosale/ScenarioSaleSceneController.h"
#include "App/Shop/ShopScene/ShopScene.h"
#include "App/Shop/StoryShop/StoryShopSceneController.h"
#include "App/Shop/SubscriptionShop/SubscriptionShopRootController.h"
#include "Engine/Scene/Scenes.h"

namespace App::Shop
{

void Register()
{
    // The first ShopScene is the namespace and the second the class, so both are needed from here.
    Service<Scenes>().Register(SceneConst::Name::ShopScene, [] { return ShopScene::ShopScene::Make(); });
    Service<Scenes>().Register(SceneConst::Name::CombinedSaleShopScene,
                               [] { return CombinedsaleShop::CombinedsaleController::Make(); });
    Service<Scenes>().Register(SceneConst::Name::MyAvatarShopScene,
                               [] { return MyAvatarShop::MyAvatarShopSceneController::Make(); });
    Service<Scenes>().Register(SceneConst::Name::ItemShopScene,
                               [] { return ItemShop::ItemShopRootController::Make(); });
    Service<Scenes>().Register(SceneConst::Name::GemShopScene, [] { return GemShop::GemShopRootController::Make(); });
    // This is the shop that the hub's pass button opens, through
    // ShopListController::GoToSubscriptionShop. SubscriptionShopScene, registered last, is a
    // separate scene in spite of the similar name.
    Service<Scenes>().Register(SceneConst::Name::MonthlySpecialShopScene,
                               [] { return MonthlySpecialShop::MonthlySpecialShopRootController::Make(); });
    Service<Scenes>().Register(SceneConst::Name::MyBirthdayCombinedsaleTopScene,
                               [] { return MyBirthdayCombinedsale::MyBirthdayCombinedsaleTopSceneController::Make(); });
    // The lambdas capture nothing, so they can be kept and called long after Register has
    // returned.
    Service<Scenes>().Register(SceneConst::Name::ScenarioSaleScene,
                               [] { return Scenariosale::ScenarioSaleSceneController::Make(); });
    Service<Scenes>().Register(SceneConst::Name::StoryShopScene,
                               [] { return StoryShop::StoryShopSceneController::Make(); });
    Service<Scenes>().Register(SceneConst::Name::SubscriptionShopScene,
                               [] { return SubscriptionShop::SubscriptionShopRootController::Make(); });
}

}

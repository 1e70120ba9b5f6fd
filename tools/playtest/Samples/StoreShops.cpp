#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Shop.h"
#include "tools/playtest/Samples.h"

using namespace Playtest;

namespace
{

namespace Name = App::SceneConst::Name;

const SampleList samples{
    SceneSample(Name::GemShopScene, [] { App::Navigation::GemShop::ChangeScene(); }),
    SceneSample(Name::MyBirthdayCombinedsaleTopScene,
                [] { App::Navigation::MyBirthdayCombinedsaleTop::ChangeScene(); }),
    SceneSample(Name::ScenarioSaleScene,
                [] { App::Navigation::ScenarioSale::ChangeScene({.combinedsaleCd = "scenario_1"}); }),
    SceneSample(Name::StoryShopScene, [] { App::Navigation::StoryShop::ChangeScene("birthday"); }),
    SceneSample(Name::SubscriptionShopScene, [] { App::Navigation::SubscriptionShop::ChangeScene(); }),
    SceneSample(Name::MonthlySpecialShopScene, [] { App::Navigation::MonthlySpecialShop::ChangeScene(); }),
};

}

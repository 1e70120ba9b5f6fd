#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Shop.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

const SampleList samples{
    SceneSample(SceneConst::Name::ItemShopScene, [] { Navigation::ItemShop::ChangeScene(); }),
    SceneSample(SceneConst::Name::CombinedSaleShopScene, [] { Navigation::Combinedsale::ChangeScene({}); }),
    SceneSample(SceneConst::Name::MyAvatarShopScene, [] { Navigation::MyAvatarShop::ChangeScene(); }),
    SceneSample(SceneConst::Name::ExchangeShopScene, [] { Navigation::ExchangeShop::ChangeScene("exchange_1"); }),
};

}

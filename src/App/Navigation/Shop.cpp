/*
 * Opens the shops and sales. Those without a choice to make pass no argument; the others pack
 * theirs into the record of their own namespace. The story shop can hand its category and
 * character filter to a sale, which brings them back through the second StoryShop overload.
 */
#include "App/Navigation/Shop.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::Shop
{

void ChangeScene()
{
    Open(SceneConst::Name::ShopScene);
}

}

namespace App::Navigation::StoryShop
{

void ChangeScene(std::string category)
{
    // The character filter is left empty, so it starts without one.
    Open(SceneConst::Name::StoryShopScene, {.argument = SceneParam{std::move(category)}});
}

void ChangeScene(const StoryShopSceneParameter& parameter)
{
    // The history entry is removed once the screen is covered and before the shop is added, so the
    // shop's own entry survives. If the scene is refused, this never runs and the history stays
    // intact.
    Open(SceneConst::Name::StoryShopScene,
         {.argument = SceneParam{parameter.category, parameter.filterCharaCdList},
          .onFadedOut = [] { AppSceneManager::Instance().DeleteLastSceneHistory(); }});
}

}

namespace App::Navigation::Combinedsale
{

void ChangeScene(SceneParam param)
{
    Open(SceneConst::Name::CombinedSaleShopScene, {.argument = std::move(param), .blocksInput = false});
}

}

namespace App::Navigation::ScenarioSale
{

void ChangeScene(SceneParam param)
{
    Open(SceneConst::Name::ScenarioSaleScene, {.argument = std::move(param)});
}

}

namespace App::Navigation::ExchangeShop
{

void ChangeScene(std::string exchangeCd, std::string itemCd)
{
    // With both codes empty, the scene gets neither an exchange nor a coupon to start from.
    Open(SceneConst::Name::ExchangeShopScene,
         {.argument = SceneParam{std::move(exchangeCd), std::move(itemCd)}, .blocksInput = false});
}

}

namespace App::Navigation::GemShop
{

void ChangeScene()
{
    Open(SceneConst::Name::GemShopScene, {.blocksInput = false});
}

}

namespace App::Navigation::MyBirthdayCombinedsaleTop
{

void ChangeScene()
{
    Open(SceneConst::Name::MyBirthdayCombinedsaleTopScene);
}

}

namespace App::Navigation::SubscriptionShop
{

void ChangeScene()
{
    Open(SceneConst::Name::SubscriptionShopScene);
}

}

namespace App::Navigation::MonthlySpecialShop
{

void ChangeScene()
{
    Open(SceneConst::Name::MonthlySpecialShopScene);
}

}

namespace App::Navigation::ItemShop
{

void ChangeScene()
{
    Open(SceneConst::Name::ItemShopScene, {.blocksInput = false});
}

}

namespace App::Navigation::MyAvatarShop
{

void ChangeScene()
{
    Open(SceneConst::Name::MyAvatarShopScene);
}

}

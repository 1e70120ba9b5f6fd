#pragma once

#include "Engine/Core/Namespaces.h"

#include <optional>
#include <string>
#include <vector>

namespace App::Navigation::Shop
{

void ChangeScene();

}

namespace App::Navigation::StoryShop
{

struct SceneParam
{
    std::string category;
    std::vector<std::string> filterCharaCdList;
};

/// The state that the story shop hands to a sale's scene, and gets back from it.
struct StoryShopSceneParameter
{
    std::string category = "birthday";
    std::vector<std::string> filterCharaCdList;
};

void ChangeScene(std::string category);
/// The way back from a sale, which leaves the history.
void ChangeScene(const StoryShopSceneParameter& parameter);

}

namespace App::Navigation::Combinedsale
{

struct SceneParam
{
    /// Shows only this sale; may be empty.
    std::string code;
    bool isBirthday = false;
    std::optional<StoryShop::StoryShopSceneParameter> storyShopSceneParameter;
};

void ChangeScene(SceneParam param = {});

}

namespace App::Navigation::ScenarioSale
{

struct SceneParam
{
    std::string combinedsaleCd;
    std::optional<StoryShop::StoryShopSceneParameter> storyShopSceneParameter;
};

void ChangeScene(SceneParam param);

}

namespace App::Navigation::ExchangeShop
{

struct SceneParam
{
    /// The exchange to show at once.
    std::string exchangeCd;
    /// Without an exchange: shows the first one that takes this coupon.
    std::string itemCd;
};

void ChangeScene(std::string exchangeCd = {}, std::string itemCd = {});

}

namespace App::Navigation::GemShop
{

void ChangeScene();

}

/// The entrance to the player's own birthday sale, which banners reach by its scene's name.
namespace App::Navigation::MyBirthdayCombinedsaleTop
{

void ChangeScene();

}

/// The subscription's shop, which banners reach by its scene's name.
namespace App::Navigation::SubscriptionShop
{

void ChangeScene();

}

/// The shop of the 30-day pass.
namespace App::Navigation::MonthlySpecialShop
{

void ChangeScene();

}

namespace App::Navigation::ItemShop
{

void ChangeScene();

}

/// The shop of avatar items.
namespace App::Navigation::MyAvatarShop
{

void ChangeScene();

}

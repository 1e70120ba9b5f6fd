#pragma once

#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Const/SceneConst.h"
#include "Engine/Core/Container.h"
#include "tools/playtest/View.h"

#include <string>
#include <string_view>

namespace Journeys
{

using App::FooterTab;

/// The footer's tab that a scene belongs to, for a scene that belongs to one.
inline FooterTab TabOf(std::string_view scene)
{
    namespace Name = App::SceneConst::Name;
    const bool shop = scene.ends_with("ShopScene") && scene != Name::ScenarioEventEpilogueShopScene &&
                      scene != Name::ExchangeShopScene;
    if (scene == Name::MyPageScene)
        return FooterTab::MyPage;
    if (shop)
        return FooterTab::Shop;
    if (scene.starts_with("Gacha"))
        return FooterTab::Gacha;
    if (scene.starts_with("Collection") && !scene.starts_with("CollectEvent"))
        return FooterTab::Collection;
    return FooterTab::None;
}

/// Frames in which a screen stands still, taking input, longer than any hand-over to the next scene takes to begin.
constexpr int FramesOfAScreen = 30;

/// A lit tab tells where the player is: on a scene of no tab, none is lit. Names the scene and the tab lit in its
/// place, or is empty.
inline std::string AnotherTabLit()
{
    const auto* footer = App::TryResolve<App::Common::Chrome::FooterController>();
    if (!footer || !footer->IsShown())
        return {};
    const FooterTab lit = footer->CurrentSelect();
    const std::string scene = Playtest::View::Scene();
    if (lit == FooterTab::None || lit == TabOf(scene))
        return {};
    return fmt::format("{} lights tab {}", scene, static_cast<int>(lit));
}

}

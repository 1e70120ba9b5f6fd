/*
 * Builds the shop hub's node tree and the fade with which its buttons enter. Make creates the
 * buttons, stores their animators in the ShopScene members and puts a ShopListController on the
 * root to take the clicks. The entrances are only prepared here; ShopScene::Initialize plays them
 * by their clip name.
 */
#include "App/Common/UI/UI.h"
#include "App/Shop/ShopScene/ShopScene.h"
#include "Engine/Animation/Animator.h"

namespace App::Shop::ShopScene
{

using namespace Theme;

namespace
{

constexpr float FadeSeconds = 0.35f;
// Each button starts this much after the one before, well within its fade, so the fades overlap.
// The fifth starts at 0.32 s and is fully visible at 0.67 s.
constexpr float Stagger = 0.08f;

/// A shop's button, shown as it is.
Node PlainShopButton(std::string_view name, std::string_view icon, std::string_view titleKey, std::string_view noteKey,
                     Action open)
{
    // The text column grows to take the spare width, which pushes the arrow to the far edge
    // whatever the length of the title.
    const Node face = Row({.spacing = Space::M, .padding = Space::M, .align = Align::Center}, Icon(icon, 88),
                          Column({.spacing = Space::XS, .align = Align::Start}, Heading(titleKey),
                                 Caption(noteKey, {.color = Palette::Muted}))
                              .Grow(),
                          Glyph("glyph_next", 32));
    return CellButton(face).Name(std::string(name)).OnClick(std::move(open));
}

/// A shop's button, which fades in after `delay` when its entrance plays.
Node ShopButton(std::string_view name, std::string_view icon, std::string_view titleKey, std::string_view noteKey,
                float delay, Ref<Animator>& animation, Action open)
{
    // The clip holds alpha at 0 through the delay and then raises it to 1. With a delay of 0.16 it
    // lasts 0.51 s: 0 until 0.16, then up to 1 at 0.51. The wait is part of the clip, so all the
    // entrances can be started at the same moment.
    Clip fade = Clip(ShopScene::ButtonAnimationFade, delay + FadeSeconds)
                    .Track("", Property::Alpha, {{0, 0}, {delay, 0}, {delay + FadeSeconds, 1}});
    // Alpha starts at 0 so that the button does not flash up before its entrance. A button made
    // this way stays invisible until its clip is played.
    return PlainShopButton(name, icon, titleKey, noteKey, std::move(open))
        .Alpha(0)
        .With<Animator>([&](Animator& animator) { animator.Add(std::move(fade)); })
        .Into(animation);
}

}

Node ShopScene::Make()
{
    return Build<ShopScene>([](ShopScene& c) {
        // The buttons call the list's handlers, which the root carries.
        const auto to = [&c](void (ShopListController::*go)()) {
            // The controller is looked up at the click, not here: shopListController is filled by
            // the Into on the root, after these actions are made. The handler pointer is copied,
            // since `go` ends with this call, while the scene is captured by reference.
            return Action([&c, go] { ((*c.shopListController).*go)(); });
        };
        // The order in the column matches the staggered delays, so the entrances run from top to
        // bottom; a button added or moved needs its multiple of Stagger adjusted. The last three
        // share one delay, as they are switched off on load.
        const Node buttons =
            Column({.spacing = Space::M, .padding = Space::M},
                   Badged(ShopButton("GemShop", "common_icon_dia", "SHOP_GEM", "SHOP_GEM_NOTE", 0,
                                     c.diaShopButtonAnimation, to(&ShopListController::GoToGemShop)))
                       .Into(c.diaShopButton),
                   ShopButton("SetShop", "icon_present", "SHOP_SET", "SHOP_SET_NOTE", Stagger, c.setShopButtonAnimation,
                              to(&ShopListController::GoToCombinedsale)),
                   ShopButton("AvatarShop", "icon_avatar", "SHOP_AVATAR", "SHOP_AVATAR_NOTE", 2 * Stagger,
                              c.myAvatarShopButtonAnimation, to(&ShopListController::GoToMyAvatarShop)),
                   ShopButton("ItemShop", "icon_item", "SHOP_ITEM", "SHOP_ITEM_NOTE", 3 * Stagger,
                              c.itemShopButtonAnimation, to(&ShopListController::GoToItemShop)),
                   ShopButton("StoryShop", "icon_story", "SHOP_STORY", "SHOP_STORY_NOTE", 4 * Stagger,
                              c.storyShopButtonAnimation, to(&ShopListController::GoToStoryShop)),
                   // The pass has no entrance of its own.
                   PlainShopButton("PassShop", "icon_login", "SHOP_PASS", "SHOP_PASS_NOTE",
                                   to(&ShopListController::GoToSubscriptionShop)),
                   ShopButton("PassPurchase", "icon_login", "SHOP_PASS", "SHOP_PASS_NOTE", 5 * Stagger,
                              c.subscriptionPurchaseShopButtonAnimation, to(&ShopListController::GoToSubscriptionShop)),
                   ShopButton("PassCheck", "icon_login", "SHOP_PASS", "SHOP_PASS_NOTE", 5 * Stagger,
                              c.subscriptionCheckShopButtonAnimation, to(&ShopListController::GoToSubscriptionShop)),
                   ShopButton("Reward", "icon_ad", "SHOP_REWARD", "SHOP_REWARD_NOTE", 5 * Stagger,
                              c.rewardButtonAnimation, to(&ShopListController::OnClickRewardButton)));
        // The list controller needs no setup, hence the empty function; it sits on the root so
        // that one instance serves all the buttons.
        return Screen(Backdrop::Boutique, ScrollArea(buttons))
            .With<ShopListController>([](ShopListController&) {})
            .Into(c.shopListController);
    });
}

}

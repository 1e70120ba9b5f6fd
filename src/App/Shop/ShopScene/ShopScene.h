/*
 * Declares the shop hub as two components: ShopScene loads the screen and holds its parts, and
 * ShopListController holds the click handlers. The layout builds both on one tree and fills the
 * Ref members, which Initialize relies on as soon as OnStart launches it.
 */
#pragma once

#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"

namespace Engine
{
class Animator;
}

namespace App::Common::Manager
{
class UserBadgeManager;
}

namespace App::Shop::ShopScene
{

/// The hub's buttons, one shop each.
class ShopListController : public Component
{
public:
    void GoToGemShop();
    void GoToCombinedsale();
    void GoToItemShop();
    void GoToMyAvatarShop();
    /// The 30-day pass.
    void GoToSubscriptionShop();
    void GoToStoryShop();
    void OnClickRewardButton() {}
    void Initialize() {}

private:
    Inject<ICommonUIManager> commonUIManager;
};

/// The screen behind the footer's shop tab, and the one that the shops come back to.
class ShopScene : public Component
{
public:
    // The layout names each entrance clip with this constant and Initialize plays it by the same
    // one, so the two cannot drift apart.
    static constexpr char ButtonAnimationFade[] = "Fade";

    struct LocalizeKey
    {
        static constexpr char SceneTitle[] = "SHOP_TITLE";
    };

    static Node Make();

    // Their entrances, in the order in which they play.
    Ref<Animator> diaShopButtonAnimation;
    // Points to the badged wrapper around the button, whose badge Initialize sets; the animator
    // above belongs to the button inside.
    Ref<CommonButton> diaShopButton;
    Ref<Animator> setShopButtonAnimation;
    Ref<Animator> myAvatarShopButtonAnimation;
    Ref<Animator> itemShopButtonAnimation;
    Ref<Animator> storyShopButtonAnimation;
    // Initialize switches off the owners of this animator and the next two on each successful
    // load.
    Ref<Animator> subscriptionPurchaseShopButtonAnimation;
    Ref<Animator> subscriptionCheckShopButtonAnimation;
    Ref<Animator> rewardButtonAnimation;
    // The buttons call their handlers through this reference, so it has to be filled before the
    // first click.
    Ref<ShopListController> shopListController;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();

    Inject<ApiRequestManager> apiRequestManager;
    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<HeaderController> headerController;
    Inject<FooterController> footerController;
    Inject<AppSceneManager> appSceneManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<Common::Manager::UserBadgeManager> userBadgeManager;

    Api::UserStatus userStatus;
};

}

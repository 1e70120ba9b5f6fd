/*
 * Loads the shop hub and sends its buttons to the single shops. Initialize first refreshes the
 * badges and requests the shop data, then prepares the buttons and header, and only then fades in.
 * The handlers of ShopListController do no more than change the scene.
 */
#include "App/Shop/ShopScene/ShopScene.h"

#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/Manager/UserBadgeManager.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Shop.h"
#include "Engine/Animation/Animator.h"
#include "Vestra/CommonUI/Badge.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Shop::ShopScene
{

namespace
{

constexpr char ShopBgm[] = "1027";

}

void ShopListController::GoToGemShop()
{
    Navigation::GemShop::ChangeScene();
}

void ShopListController::GoToCombinedsale()
{
    Navigation::Combinedsale::ChangeScene({});
}

void ShopListController::GoToItemShop()
{
    Navigation::ItemShop::ChangeScene();
}

void ShopListController::GoToMyAvatarShop()
{
    Navigation::MyAvatarShop::ChangeScene();
}

void ShopListController::GoToSubscriptionShop()
{
    // The pass is sold in the monthly special shop, whatever the handler's name suggests.
    Navigation::MonthlySpecialShop::ChangeScene();
}

void ShopListController::GoToStoryShop()
{
    Navigation::StoryShop::ChangeScene("birthday");
}

Routine ShopScene::Initialize()
{
    // Awaited first, because shopFlg decides further down whether the gem shop's button gets an
    // exclamation mark.
    co_await userBadgeManager->RefreshRequestCoroutine(nullptr);
    Api::ShopTopRequest request;
    co_await request.Request({}, {});
    // On failure the screen still fades in and gives input back, so the player is not stuck, but
    // header, footer and music are left alone.
    if (!apiRequestManager->IsSucceeded())
    {
        commonUIManager->FadeIn(Guard(this, [this] { commonUIManager->InputOK(); }));
        co_return;
    }
    userStatus = apiRequestManager->Get<Api::UserStatus>();

    // Switched off before the fade, so they are not seen, and for the same reason missing from the
    // entrances played below.
    for (const Ref<Animator>& hidden :
         {subscriptionPurchaseShopButtonAnimation, subscriptionCheckShopButtonAnimation, rewardButtonAnimation})
        hidden->Owner()->SetActive(false);
    co_await appSceneManager->UnloadScenes();

    diaShopButton->badge->SetText(userBadgeManager->shopFlg.Get() ? Badge::Exclamation : Badge::None);
    headerController->SetUpHeaderUI(languageManager->LocalizeText(LocalizeKey::SceneTitle));

    commonUIManager->FadeIn(Guard(this, [this] {
        commonUIManager->InputOK();
        for (const Ref<Animator>& entrance :
             {diaShopButtonAnimation, setShopButtonAnimation, myAvatarShopButtonAnimation, itemShopButtonAnimation,
              storyShopButtonAnimation})
            entrance->Play(ButtonAnimationFade);
    }));
    // The chrome and the music come with the fade, not after it.
    footerController->SetUp(FooterTab::Shop);
    commonUIManager->ShowHeaderFooter();
    systemSoundManager->PlayBgm(ShopBgm);
}

}

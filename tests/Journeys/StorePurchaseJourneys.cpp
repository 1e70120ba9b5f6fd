/*
 * Follows purchases through the store, the subscription bonus popups and the shop hub. A set offer
 * goes by pre-buy, store sheet and relay, and the cases break that path at different points, then
 * compare what the server granted, what is still pending at the store and what the client's
 * preferences hold. An answer or fault for the relay has to be arranged before the step that sends
 * it, be that the sheet's confirmation or Prepare after a restart. The bonus cases write the
 * subscription to the server before they make the controller.
 */
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/UI/UI.h"
#include "App/PresentBox/PresentBoxSceneController.h"
#include "App/Shop/StorePurchase/StorePurchaseVariants.h"
#include "App/Shop/SubscriptionShop/SubscriptionLoginBonusController.h"
#include "Engine/Data/Preferences.h"
#include "Journeys/Journey.h"
#include "Platform/Desktop/DesktopStore.h"
#include "Platform/Store.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "tools/playtest/SetOffers.h"

using namespace App;
using namespace Playtest;
using App::Shop::StorePurchase::SetPreferenceKey;

namespace
{

constexpr char OfferShopItem[] = "SIC_OFFER_1";
constexpr char OfferTitle[] = "燈塔守夜禮包";

std::vector<std::string> PendingPurchases()
{
    // The cast to a reference throws when the resolved store is not the desktop one, so a case
    // cannot go on with an empty list by mistake.
    return dynamic_cast<Platform::Desktop::DesktopStore&>(Resolve<Platform::IStore>()).PendingProductIds();
}

class StorePurchaseJourney : public Journey
{
protected:
    // Read from the server's saved player, so it tells what was granted, not how often the client
    // asked.
    std::int64_t Bought() { return Sandbox::Peek(server.Saved().counts, std::string("bought/") + OfferShopItem); }

    /// Opens the offer and buys it up to the store's sheet.
    void BuyUpToTheStore(SetOffers& offers)
    {
        offers.Prepare();
        ASSERT_TRUE(offers.ShowFirst());
        player.UntilText(OfferTitle);
        player.Tap("Right/Positive");
        // Stops with the sheet open, so that each caller can still confirm, cancel or first
        // arrange how the server will answer the relay.
        player.UntilControl(SetOffers::Confirm);
    }

    /// The client is gone before the server has heard of the purchase, which stays pending at the store.
    void BuyAndRestartBeforeTheAnswer()
    {
        player.AllowError("API Call Error");
        {
            // The inner block ends the offers before the restart; a caller makes its own SetOffers
            // for the new client.
            SetOffers offers(player);
            BuyUpToTheStore(offers);
            // By now the pre-buy has been answered, so the drop hits the relay: the store has
            // taken the purchase while the server has granted nothing.
            server.Inject(Sandbox::Fault::Drop, "shop/buypoint", 10);
            player.Tap(SetOffers::Confirm);
            player.Until("the relay to fail", [&] { return server.Count("shop/buypoint") > 0; });
        }
        player.Restart();
        server.ClearFaults();
    }
};

TEST_F(StorePurchaseJourney, ASetOfferIsBoughtThroughTheStoreAndConfirmedOnlyOnceGranted)
{
    SetOffers offers(player);
    BuyUpToTheStore(offers);
    // The set's key is saved while the sheet is still open and must be gone once the purchase is
    // granted.
    EXPECT_EQ(Resolve<Preferences>().GetString(SetPreferenceKey::ShopItemCd), OfferShopItem);
    player.Tap(SetOffers::Confirm);
    player.UntilText("購買完成");

    EXPECT_EQ(server.Last("shop/prebuypoint")["billing_product_cd"], "offer_150");
    const JsonObject relay = server.Last("shop/buypoint");
    EXPECT_EQ(relay.at("is_recovery"), 0);
    // The set's keys go with the pre-buy only.
    EXPECT_FALSE(relay.contains("shop_item_cd"));
    EXPECT_FALSE(relay.contains("user_shop_condition_id"));
    EXPECT_EQ(Bought(), 1);
    EXPECT_TRUE(server.Saved().cards.contains("card_1_4"));
    // Nothing may stay pending at the store after the grant, or the next start would relay the
    // purchase again.
    EXPECT_THAT(PendingPurchases(), testing::IsEmpty());
    EXPECT_FALSE(Resolve<Preferences>().HasKey(SetPreferenceKey::ShopItemCd));
    EXPECT_EQ(*offers.goOnCount, 0);
}

TEST_F(StorePurchaseJourney, ASetOfferCancelledAtTheStoreLetsTheQueueGoOn)
{
    SetOffers offers(player);
    BuyUpToTheStore(offers);
    player.Tap(SetOffers::Cancel);
    player.UntilText("已取消購買。");
    player.Tap("Center/Positive");
    player.Settle();

    EXPECT_EQ(*offers.goOnCount, 1);
    EXPECT_EQ(server.Count("shop/buypoint"), 0);
    EXPECT_EQ(Bought(), 0);
    EXPECT_FALSE(Resolve<Preferences>().HasKey(SetPreferenceKey::BillingProductCd));
    // The box has gone, and the screen beneath takes taps again.
    EXPECT_FALSE(player.Sees("已取消購買。"));
    EXPECT_TRUE(Resolve<ICommonUIManager>().IsInput());
}

TEST_F(StorePurchaseJourney, ASetOfferIsOfferedWhenTheStoreFailedAndBuyingItSaysSoAndReturnsHome)
{
    // The failure has to be in place before the offers prepare the store. The offer still shows,
    // and buying it brings two messages in turn, each closed before MyPageScene follows.
    dynamic_cast<Platform::Desktop::DesktopStore&>(Resolve<Platform::IStore>()).initializationFailure =
        Platform::InitializationFailureReason::PurchasingUnavailable;
    player.AllowError("OnInitializeFailed");
    SetOffers offers(player);
    offers.Prepare();
    ASSERT_TRUE(offers.ShowFirst());
    player.UntilText(OfferTitle);
    player.Tap("Right/Positive");
    player.UntilText("上一筆購買仍在處理中，請稍候。");
    player.Tap("Center/Positive");
    player.UntilText("（錯誤代碼：15001）");
    player.Tap("Center/Positive");
    player.Until(SceneConst::Name::MyPageScene);
    EXPECT_EQ(server.Count("shop/buypoint"), 0);
    EXPECT_EQ(Bought(), 0);
}

TEST_F(StorePurchaseJourney, ASetOfferBoughtBeforeTheClientWasKilledIsRelayedAtTheNextStart)
{
    BuyAndRestartBeforeTheAnswer();
    EXPECT_EQ(Bought(), 0);
    EXPECT_EQ(PendingPurchases().size(), 1u);

    SetOffers offers(player);
    // Preparing is enough to relay a pending purchase: no offer is shown and nothing is tapped.
    offers.Prepare();
    player.UntilText("購買完成");
    EXPECT_EQ(server.Last("shop/buypoint").at("is_recovery"), 1);
    EXPECT_EQ(Bought(), 1);
    EXPECT_THAT(PendingPurchases(), testing::IsEmpty());
}

TEST_F(StorePurchaseJourney, ARefusedRecoveryIsSilentAndGivesTheScreenBack)
{
    BuyAndRestartBeforeTheAnswer();
    // An answer of -1 has the server refuse the relay. It is set before Prepare, since that call
    // sends the recovery.
    server.Edit([](Sandbox::Call& call) { call.player.counts["buypoint/answer"] = -1; });

    SetOffers offers(player);
    offers.Prepare();
    // A silent refusal leaves no text to wait for, so the case lets things settle and then looks.
    // The purchase stays pending, as it was never granted.
    player.Settle();
    EXPECT_EQ(server.Last("shop/buypoint").at("is_recovery"), 1);
    EXPECT_FALSE(player.Sees("購買未完成"));
    EXPECT_TRUE(Resolve<ICommonUIManager>().IsInput());
    EXPECT_EQ(PendingPurchases().size(), 1u);
}

TEST_F(StorePurchaseJourney, AFailedRestoreIsToldWhereSetsAreOfferedAndLeavesTheStoreReady)
{
    using Shop::StorePurchase::StorePurchaseFlow;
    using Status = Vestra::InAppPurchase::Purchaser::PurchaseStatus;
    constexpr char Told[] = "先前的購買無法恢復，請稍後再試。";
    // A store that could not be prepared, so that the failure has a status to set back.
    dynamic_cast<Platform::Desktop::DesktopStore&>(Resolve<Platform::IStore>()).initializationFailure =
        Platform::InitializationFailureReason::PurchasingUnavailable;
    player.AllowError("OnInitializeFailed");
    SetOffers offers(player);
    // Each entry opens a screen and hands back the flow that it uses. The offers have no scene
    // name to check afterwards, hence the empty string.
    const std::pair<std::string, std::function<Ref<StorePurchaseFlow>()>> screens[] = {
        {"", [&] { return offers.Prepare()->flow; }},
        {SceneConst::Name::PresentBoxScene,
         [&] {
             player.Open(SceneConst::Name::PresentBoxScene);
             return player.Find<PresentBox::PresentBoxSceneController>()->flow;
         }},
    };
    for (const auto& [scene, open] : screens)
    {
        SCOPED_TRACE(scene);
        const Ref<StorePurchaseFlow> flow = open();
        // Gives the later check its worth: had the status been PreparedPurchase already, finding
        // it there after the failure would prove nothing.
        EXPECT_NE(flow->Status(), Status::PreparedPurchase);
        flow->OnRestoreProductFailed(Status::ErrorOnPurchaseFailed, std::nullopt);
        player.UntilText(Told);
        EXPECT_TRUE(player.Sees("購買未完成"));
        EXPECT_EQ(flow->Status(), Status::PreparedPurchase);
        player.Tap("Center/Positive");
        player.Settle();
        // Both rounds tell the same text, so it must be gone before the second one waits for it.
        EXPECT_FALSE(player.Sees(Told));
        if (!scene.empty())
            EXPECT_EQ(Resolve<AppSceneManager>().GetCurrentSceneHistory()->sceneName, scene);
    }
}

TEST_F(StorePurchaseJourney, TheServerAskingToRetryRelaysTheSamePurchaseAgain)
{
    SetOffers offers(player);
    BuyUpToTheStore(offers);
    // An answer of 0 makes the server ask for a retry. The second relay is granted, so two
    // requests leave a single purchase.
    server.Edit([](Sandbox::Call& call) { call.player.counts["buypoint/answer"] = 0; });
    player.Tap(SetOffers::Confirm);
    player.UntilText("16001");
    player.Tap("Center/Positive");
    player.UntilText("購買完成");
    EXPECT_EQ(server.Count("shop/buypoint"), 2);
    EXPECT_EQ(Bought(), 1);
}

}

namespace
{

class SubscriberBonusJourney : public Journey
{
protected:
    Ref<Shop::SubscriptionLoginBonusController> ShowBonus(int bonusCount)
    {
        player.LogIn();
        server.Edit([bonusCount](Sandbox::Call& call) {
            call.player.counts["subscription/active"] = 1;
            call.player.counts["subscription/bonus_count"] = bonusCount;
            call.player.counts["subscription/daily_unseen"] = 1;
            call.player.counts["subscription/monthly_unseen"] = 1;
        });
        return player.Place<Shop::SubscriptionLoginBonusController>(Shop::SubscriptionLoginBonusController::Make());
    }
};

TEST_F(SubscriberBonusJourney, TheMonthlyBonusFollowsTheDailyOneAndOnlyItsCloseEndsTheShowing)
{
    const auto bonus = ShowBonus(22);
    int closed = 0;
    bonus->SetupAndShowPopup(/*isShowMonthlyBonus=*/true, /*isPreviewMode=*/false, [&] { ++closed; });
    player.UntilText("之後每天都領這一張的禮物。");
    // Bonus 22 lies beyond panel 15, so it is held there on the third sheet, whose text says that
    // every later day brings the same present.
    EXPECT_EQ(bonus->GetCurrentSheetNo(), 3);
    EXPECT_EQ(bonus->GetTodayPanelNo(), 15);
    player.Tap("關閉");
    player.UntilText("本月的訂閱禮物");
    // Counting the calls shows two things: closing the daily bonus does not report the end, and
    // closing the monthly one reports it once.
    EXPECT_EQ(closed, 0);
    player.Tap("關閉");
    player.Settle();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Resolve<ICommonUIManager>().IsInput());

    // Seen: user/status no longer asks for it.
    EXPECT_FALSE(server.Saved().counts.contains("subscription/daily_unseen"));
}

TEST_F(SubscriberBonusJourney, APickedSheetShowsAndTheJumpReturnsToTheCurrentOne)
{
    using Shop::SubscriptionShop::DailySubscriptionLoginBonusContent;
    const auto bonus = ShowBonus(8);
    bonus->SetupAndShowPopup(/*isShowMonthlyBonus=*/false, /*isPreviewMode=*/false);
    player.UntilText("第三張");
    const auto content = player.Find<DailySubscriptionLoginBonusContent>();
    // Gives the place of the first active sheet, counted from 0. With none active it gives the
    // number of sheets, an index that no sheet has.
    const auto shown = [&] {
        return std::ranges::find_if(content->sheets, [](const Ref<SceneObject>& sheet) { return sheet->IsActive(); }) -
               content->sheets.begin();
    };
    // Bonus 8 falls on the second sheet, index 1. Picker and sheet are checked apart, as one could
    // move without the other.
    EXPECT_EQ(content->sheetPickerController->Index(), 1);
    EXPECT_EQ(shown(), 1);

    player.Tap("第三張");
    EXPECT_EQ(content->sheetPickerController->Index(), 2);
    EXPECT_EQ(shown(), 2);

    player.Tap("回到目前這張");
    EXPECT_EQ(content->sheetPickerController->Index(), 1);
    EXPECT_EQ(shown(), 1);
}

TEST_F(SubscriberBonusJourney, AFailedLoadShowsNothingAndCallsNobodyBack)
{
    for (const char* error : {"API Call Error", "not error recovery", "想定外"})
        player.AllowError(error);
    const auto bonus = ShowBonus(3);
    // Set after the login, so that the popup's own load is what fails. The controller then ends
    // without calling back, as there was no popup to close.
    server.World().Fail("subscription/status", "9001");
    bool isClosed = false;
    bonus->SetupAndShowPopup(false, false, [&] { isClosed = true; });
    player.UntilControl("ForcedNotice/Center/Positive");
    EXPECT_EQ(bonus->GetStatus(), Shop::SubscriptionLoginBonusController::Status::End);
    EXPECT_FALSE(isClosed);
}

}

TEST_F(Journey, TheShopHubShowsItsShopsAndItsGemButtonOpensTheGemShop)
{
    player.Open(SceneConst::Name::ShopScene);
    for (const char* shop : {"GemShop", "SetShop", "AvatarShop", "ItemShop", "StoryShop", "PassShop"})
        EXPECT_TRUE(player.CanTap(shop)) << shop;
    for (const char* hidden : {"PassPurchase", "PassCheck", "Reward"})
        EXPECT_FALSE(player.CanTap(hidden)) << hidden;
    player.Tap("GemShop");
    player.Until(SceneConst::Name::GemShopScene);
}

TEST_F(Journey, TheShopHubsPassButtonOpensThePassShop)
{
    player.Open(SceneConst::Name::ShopScene);
    player.Tap("PassShop");
    player.Until(SceneConst::Name::MonthlySpecialShopScene);
}

TEST_F(Journey, TheShopHubsBarsAndMusicComeAsItStartsToFadeIn)
{
    EXPECT_GT(CoverWhenMusicStarts(player, SceneConst::Name::ShopScene, "BUILDIN_BGM/1027"), 0);

    // The header and the shop's footer are up before the cover has lifted, too.
    player.Open(SceneConst::Name::MyPageScene);
    const auto& header = Resolve<App::Common::Chrome::HeaderController>();
    const auto& footer = Resolve<App::FooterController>();
    const auto cover = player.Find<App::CommonScene::LoadingDisplayController>();
    std::optional<float> coverWithBars;
    player.afterFrame = [&] {
        // The Shop tab is part of the condition because the bars may still be up from MyPageScene;
        // only the first frame that meets it is kept.
        if (!coverWithBars && header.IsShown() && footer.IsShown() && footer.CurrentSelect() == App::FooterTab::Shop)
            coverWithBars = cover->CoverAlpha();
    };
    player.Open(SceneConst::Name::ShopScene);
    // The hook refers to locals of this case, so it is taken off before they go.
    player.afterFrame = {};
    // Bars that never came leave no value, and the -1 then fails the check.
    EXPECT_GT(coverWithBars.value_or(-1), 0);
}

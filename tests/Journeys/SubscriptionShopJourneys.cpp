/*
 * Walks a player through the subscription shop, from the age gate over the last question and the
 * store's sheet to the server's answer. The fixture's helpers each cover one stretch of that path,
 * so a test can start at the gate or skip it with saved records. The outcome is checked on three
 * sides: the text on screen, the requests the local server received, and the saved
 * "subscription/active" count. Tests that need another server answer plant it before the store's
 * confirm button is tapped.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Common/User/MinorsPrefs.h"
#include "App/Shop/Compliance/MinorsController.h"
#include "App/Shop/SubscriptionShop/SubscriptionShopRootController.h"
#include "Engine/Data/Preferences.h"
#include "Journeys/Journey.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "tools/playtest/SetOffers.h"
#include "tools/playtest/Subscription.h"

using namespace App;
using namespace Playtest;

namespace
{

constexpr char SubscriptionShop[] = "SubscriptionShopScene";
constexpr int Version = Shop::SubscriptionShop::SubscriptionShopRootController::EulaVersion;

class SubscriptionShopJourney : public Journey
{
protected:
    /// Registers a birth year from the registration dialog's year list.
    void RegisterBirthYear(std::string_view year, bool scrolls)
    {
        player.UntilControl("Dialog/Year");
        player.Tap("Dialog/Year");
        player.UntilControl("ListPicker/Close");
        if (scrolls)
        {
            player.Drag({375, 1000}, {375, 200});
            player.Settle();
        }
        player.Tap(year);
        player.Tap("ListPicker/Close");
        player.UntilControl("Dialog/Year");
        // The chosen year has to show in the dialog before it is sent. A failed ASSERT ends only
        // this helper, and the calling test goes on.
        ASSERT_TRUE(player.Sees(year));
        player.Tap("Right/Positive");
        // Two boxes follow each other with the same button name, so the wait for the second one's
        // text keeps the second tap from landing on the first box.
        player.UntilText("目前");
        player.Tap("Right/Positive");
    }

    /// An adult who agreed before, at the shop's buy button.
    void OpenAsAnAgreedAdult()
    {
        // Birth year and agreement are separate records, and both carry the terms' version. They
        // are written before the shop opens, so that the gate finds them and the buy button
        // appears without a dialog.
        Common::User::MinorsPrefs::SaveBirthYearAndDay(Common::User::MinorData({2026, 1, 10}, 1990, 3, Version));
        Common::User::MinorsPrefs::SaveMinorAgreement(Common::User::MinorData({2026, 1, 10}, 1990, 3, Version));
        player.Open(SubscriptionShop);
        player.UntilControl("Subscribe");
    }

    /// From the buy button to the store's sheet.
    void SubscribeUpToTheStore()
    {
        // The shared helper stops with the last question still open; its positive button is what
        // brings up the store's sheet.
        SubscribeUpToTheLastQuestion(player);
        player.Tap("Right/Positive");
        player.UntilControl(SetOffers::Confirm);
    }
};

TEST_F(SubscriptionShopJourney, AnAdultPassesTheGateAndSubscribesThenSeesTheBonusesAtHome)
{
    player.Open(SubscriptionShop);
    RegisterBirthYear("1999", true);
    player.UntilControl("Subscribe");
    EXPECT_TRUE(Shop::MinorsController::IsAgreed(Version));

    SubscribeUpToTheStore();
    player.Tap(SetOffers::Confirm);
    player.UntilText("妳已經是汐燈會員了！");
    const JsonObject relay = server.Last("shop/buysubscription");
    // A purchase relayed straight away carries no "is_recovery" key.
    EXPECT_FALSE(relay.contains("is_recovery"));
    EXPECT_EQ(server.Last("shop/prebuypoint")["billing_product_cd"], "subscription_1");
    EXPECT_EQ(Sandbox::Peek(server.Saved().counts, "subscription/active"), 1);

    player.Tap("Center/Positive");
    player.Until(SceneConst::Name::MyPageScene);
    // The next start's home page shows the day's and the month's bonus.
    player.Restart();
    player.Open(SceneConst::Name::MyPageScene);
    // The popup itself is not looked at: the wait ends once the server has counted at least one
    // status request.
    player.Until("the subscriber's bonus popup", [&] { return server.Count("subscription/status") > 0; });

    // Opened again, the shop shows the period, and the gate is not asked again.
    player.Open(SubscriptionShop);
    player.UntilText("下次更新");
    EXPECT_FALSE(player.CanTap("Dialog/Year"));
}

TEST_F(SubscriptionShopJourney, TheLastQuestionOpensTheLegalNoticeOverItself)
{
    OpenAsAnAgreedAdult();
    SubscribeUpToTheLastQuestion(player);
    player.Tap("Line0Center/Positive");
    player.UntilText("自動續訂");
    player.Tap("CloseNotice");
    player.Settle();
    // The question must still be there under the closed notice, and its positive button must still
    // lead to the store.
    EXPECT_TRUE(player.Sees("確定要加入汐燈會員嗎？"));
    player.Tap("Right/Positive");
    player.UntilControl(SetOffers::Confirm);
}

TEST_F(SubscriptionShopJourney, AMinorWithoutConsentIsRefusedAndAskedOnlyForConsentNextTime)
{
    player.Open(SubscriptionShop);
    RegisterBirthYear("2017", false);
    player.UntilText("請取得法定代理人的同意");
    player.Tap("Left/Negative");
    player.UntilText("沒有法定代理人的同意");
    player.Tap("Center/Positive");
    player.Until(SceneConst::Name::ShopScene);
    // Refusing consent leaves the agreement unset but keeps the registered age. That is why the
    // second visit below goes straight to the consent text and offers no year to choose.
    EXPECT_FALSE(Shop::MinorsController::IsAgreed(Version));
    EXPECT_TRUE(Common::User::MinorsPrefs::IsAgeRegist(Version));
    // Going back from the hub does not return to the shop.
    const auto& history = AppSceneManager::Instance().History();
    EXPECT_TRUE(std::ranges::none_of(history, [](const auto& entry) { return entry.sceneName == SubscriptionShop; }));
    EXPECT_EQ(server.Count("shop/buysubscription"), 0);

    player.Open(SubscriptionShop);
    player.UntilText("請取得法定代理人的同意");
    EXPECT_FALSE(player.CanTap("Dialog/Year"));
    player.Tap("Right/Positive");
    player.UntilControl("Subscribe");
    EXPECT_TRUE(Shop::MinorsController::IsAgreed(Version));
}

TEST_F(SubscriptionShopJourney, AMinorWhoHasComeOfAgeSinceRegisteringGoesStraightOn)
{
    // Registered in 2015 with birth year 2000, so about fifteen at that time. Only the birth
    // record is saved, and the shop has to set the agreement by itself without asking anything.
    Common::User::MinorsPrefs::SaveBirthYearAndDay(Common::User::MinorData({2015, 1, 10}, 2000, 3, Version));
    player.Open(SubscriptionShop);
    player.UntilControl("Subscribe");
    EXPECT_TRUE(Shop::MinorsController::IsAgreed(Version));
}

TEST_F(SubscriptionShopJourney, TheSubscriptionIsSoldThroughTheStoreEvenWhereGemsArePaidOnTheWeb)
{
    // Set before the shop opens. With this preference at 1 the subscription must still go through
    // the store's sheet and be relayed exactly once.
    Resolve<Preferences>().SetInt(Shop::StorePurchaseFlow::Is3dedurKey, 1);
    OpenAsAnAgreedAdult();
    SubscribeUpToTheStore();
    player.Tap(SetOffers::Confirm);
    player.UntilText("妳已經是汐燈會員了！");
    EXPECT_EQ(server.Count("shop/buysubscription"), 1);
}

TEST_F(SubscriptionShopJourney, AServerAskingToRetryIsNamedByItsCodeAndTheRelayIsSentAgain)
{
    OpenAsAnAgreedAdult();
    SubscribeUpToTheStore();
    // The answer is changed while the store's sheet is open, so the relay that follows the confirm
    // tap is the first to meet it.
    server.Edit([](Sandbox::Call& call) { call.player.counts["buypoint/answer"] = 0; });
    player.Tap(SetOffers::Confirm);
    player.UntilText("ErrorRetryBuySubscription");
    player.Tap("Center/Positive");
    // Asked again, the server grants it, and the box says it was finished late.
    player.UntilText("先前未完成的會員手續已經完成。");
    // One relay was answered with the retry and one was sent again, yet the subscription is active
    // only once.
    EXPECT_EQ(server.Count("shop/buysubscription"), 2);
    EXPECT_EQ(Sandbox::Peek(server.Saved().counts, "subscription/active"), 1);
}

TEST_F(SubscriptionShopJourney, ARefusedRelayIsNamedByItsCodeAndLeadsToTheHub)
{
    OpenAsAnAgreedAdult();
    SubscribeUpToTheStore();
    // There is no box of its own for -2: it is refused like any other answer.
    server.Edit([](Sandbox::Call& call) { call.player.counts["buypoint/answer"] = -2; });
    player.Tap(SetOffers::Confirm);
    player.UntilText("ErrorBuySubscription");
    player.Tap("Center/Positive");
    player.Until(SceneConst::Name::ShopScene);
    EXPECT_EQ(Sandbox::Peek(server.Saved().counts, "subscription/active"), 0);
}

TEST_F(SubscriptionShopJourney, ARefusedResubscriptionLeadsToTheContactForm)
{
    // Here the call itself fails with an error code, instead of returning an answer as in the two
    // tests above. The error it raises is allowed beforehand.
    server.World().Fail("shop/buysubscription", "2204");
    player.AllowError("API Call Error");
    OpenAsAnAgreedAdult();
    SubscribeUpToTheStore();
    player.Tap(SetOffers::Confirm);
    player.UntilText("這個帳號目前無法再次加入會員");
    player.Tap("Center/Positive");
    // Reaching the form is recognised by its request to the server, not by a text on screen.
    player.Until("the contact form", [&] { return server.Count("user/contactus") > 0; });
}

}

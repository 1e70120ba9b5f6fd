/*
 * Plays the purchase of a pass from the shop scene through the store's confirm dialog to the
 * server's answer. A purchase runs as shop/prebuypoint, then the store, then shop/buypoint, and
 * stays pending at the store until that last call is answered well. The tests share the steps up
 * to the confirm dialog and then part ways: confirm, cancel, lose the connection or be refused.
 */
#include "App/Common/Const/SceneConst.h"
#include "Journeys/Journey.h"
#include "Platform/Browser.h"
#include "Platform/Desktop/DesktopSharing.h"
#include "Platform/Desktop/DesktopStore.h"
#include "Platform/Store.h"
#include "tools/playtest/SetOffers.h"

using namespace App;
using namespace Playtest;

namespace
{

constexpr char PassShop[] = "MonthlySpecialShopScene";

std::vector<std::string> PendingPurchases()
{
    // The cast is to a reference, so it throws std::bad_cast if the resolved store is not the
    // desktop one.
    return dynamic_cast<Platform::Desktop::DesktopStore&>(Resolve<Platform::IStore>()).PendingProductIds();
}

class PassShopJourney : public Journey
{
protected:
    // Stops with the confirm dialog open and undecided, so a test can still set a fault or an
    // answer for shop/buypoint before it taps.
    void BuyUpToTheStore()
    {
        player.Open(PassShop);
        player.UntilText("購買 NTD.180");
        player.Tap("Purchase");
        player.UntilControl(SetOffers::Confirm);
    }
};

TEST_F(PassShopJourney, ThePassIsBoughtAndItsDaysShowWhenTheShopOpensAgain)
{
    const std::int64_t gemsBefore = server.Saved().Gems();
    BuyUpToTheStore();
    player.Tap(SetOffers::Confirm);
    player.UntilText("200 顆寶石已經送達");

    EXPECT_EQ(server.Last("shop/prebuypoint")["billing_product_cd"], "pass_30");
    EXPECT_EQ(server.Last("shop/buypoint").at("is_recovery"), 0);
    EXPECT_EQ(server.Saved().Gems(), gemsBefore + 200);
    EXPECT_THAT(PendingPurchases(), testing::IsEmpty());

    player.Tap("Center/Positive");
    player.Until(SceneConst::Name::MyPageScene);
    player.Open(PassShop);
    player.UntilText("通行證還有 30 天");
    EXPECT_FALSE(player.CanTap("Purchase"));
    EXPECT_TRUE(player.Sees("已購買"));
}

TEST_F(PassShopJourney, TheContactPageIsToldATotalTooLargeForItsFigureWrappedRoundAsTheSettingsPageTellsIt)
{
    // 0x7FFFFFFF is 2,147,483,647, the largest signed 32-bit value, so adding anything above zero
    // to it no longer fits in 32 bits.
    server.Edit([](Sandbox::Call& call) { call.player.counts["cash"] = 0x7FFFFFFF; });
    player.Open(PassShop);
    player.Tap("Contact");
    const auto& browser = dynamic_cast<Platform::Desktop::DesktopSharing&>(Resolve<Platform::IBrowser>());
    player.Until("the browser", [&] { return !browser.openedAddresses.empty(); });
    EXPECT_THAT(browser.openedAddresses.back(), testing::EndsWith("/0/"));
}

TEST_F(PassShopJourney, APassBoughtBeforeTheClientWasKilledIsRelayedWhenTheShopOpens)
{
    player.AllowError("API Call Error");
    BuyUpToTheStore();
    // Set after shop/prebuypoint has passed and before Confirm, so the fault meets the relay
    // alone.
    server.Inject(Sandbox::Fault::Drop, "shop/buypoint", 10);
    player.Tap(SetOffers::Confirm);
    player.Until("the relay to fail", [&] { return server.Count("shop/buypoint") > 0; });
    player.Restart();
    // Cleared only after the restart, so the old client gets no chance to relay the purchase
    // itself and empty the pending list.
    server.ClearFaults();
    ASSERT_EQ(PendingPurchases().size(), 1u);

    player.Open(PassShop);
    player.UntilText("先前未完成的通行證購買已經補送完成");
    EXPECT_EQ(server.Last("shop/buypoint").at("is_recovery"), 1);
    EXPECT_THAT(PendingPurchases(), testing::IsEmpty());
}

TEST_F(PassShopJourney, ACancelAtTheStoreLeavesThePlayerReadyToBuyAgain)
{
    BuyUpToTheStore();
    player.Tap(SetOffers::Cancel);
    player.UntilText("已取消購買。");
    player.Tap("Center/Positive");
    player.Tap("Purchase");
    player.UntilControl(SetOffers::Confirm);
    // The second tap on Purchase asks the server again and does not reuse the cancelled purchase's
    // answer: one call before the cancel, one after.
    EXPECT_EQ(server.Count("shop/prebuypoint"), 2);
}

TEST_F(PassShopJourney, RefusalsOfTheRelayAreNamedByTheirCode)
{
    BuyUpToTheStore();
    // The pass has no box of its own for -2: it is refused like any other answer.
    server.Edit([](Sandbox::Call& call) { call.player.counts["buypoint/answer"] = -2; });
    player.Tap(SetOffers::Confirm);
    player.UntilText("ErrorBuyMonthlySpecial");
    player.Tap("Center/Positive");
    player.Until(SceneConst::Name::ShopScene);
}

}

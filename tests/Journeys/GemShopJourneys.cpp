/*
 * Buys from the gem shop through the desktop store and compares three things: what the screen
 * says, which requests the sandbox server received and saved, and which purchases the store still
 * holds as pending. A purchase asks shop/prebuypoint before the store's sheet and relays it with
 * shop/buypoint after the confirmation. BuyUpToTheStore stops between the two, so a test can
 * arrange the relay's outcome before it taps Confirm.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Title.h"
#include "Engine/Scene/Scenes.h"
#include "Journeys/Journey.h"
#include "Platform/Desktop/DesktopStore.h"
#include "Platform/Store.h"
#include "tools/playtest/Saboteur.h"
#include "tools/playtest/SetOffers.h"

using namespace App;
using namespace Playtest;

namespace
{

constexpr char GemShop[] = "GemShopScene";

std::vector<std::string> PendingPurchases()
{
    // The cast to a reference throws std::bad_cast when another kind of store is registered, so a
    // wrong setup cannot pass for an empty list.
    return dynamic_cast<Platform::Desktop::DesktopStore&>(Resolve<Platform::IStore>()).PendingProductIds();
}

class GemShopJourney : public Journey
{
protected:
    void BuyUpToTheStore(std::string_view price)
    {
        player.Open(GemShop);
        player.UntilText(price);
        player.Tap(price);
        player.UntilControl(SetOffers::Confirm);
    }
};

TEST_F(GemShopJourney, GemsAreBoughtThroughTheStoreAndTheListComesAgain)
{
    // Read before buying, so that the later checks hold for any starting balance.
    const std::int64_t paidBefore = server.Saved().paidGems;
    BuyUpToTheStore("NTD.30");
    player.Tap(SetOffers::Confirm);
    player.UntilText("購買完成！寶石已經送達。");

    EXPECT_EQ(server.Last("shop/prebuypoint")["billing_product_cd"], "gem_60");
    const JsonObject relay = server.Last("shop/buypoint");
    EXPECT_EQ(relay.at("is_recovery"), 0);
    EXPECT_FALSE(relay.at("paymet_token").as_string().empty());
    EXPECT_EQ(server.Saved().paidGems, paidBefore + 60);
    EXPECT_THAT(PendingPurchases(), testing::IsEmpty());
    // Once for opening the shop and once more after the purchase.
    EXPECT_EQ(server.Count("shop/listbillingproduct"), 2);

    player.Tap("Close");
    player.Settle();
    EXPECT_TRUE(player.Sees("NTD.30"));
    EXPECT_TRUE(player.Sees(std::to_string(paidBefore + 60)));
}

TEST_F(GemShopJourney, GemsBoughtBeforeTheClientWasKilledAreRelayedAsARecovery)
{
    player.AllowError("API Call Error");
    BuyUpToTheStore("NTD.30");
    // The pre-buy request has already gone through here, so the fault strikes the relay: the store
    // has sold the gems, but the server's answer is lost.
    server.Inject(Sandbox::Fault::Drop, "shop/buypoint", 10);
    player.Tap(SetOffers::Confirm);
    player.Until("the relay to fail", [&] { return server.Count("shop/buypoint") > 0; });
    player.Restart();
    // Cleared before the shop opens again, or the recovery's relay would be dropped too.
    server.ClearFaults();
    ASSERT_EQ(PendingPurchases().size(), 1u);

    // Taken after the restart, so the 60 gems counted below can come only from the recovery.
    const std::int64_t paidBefore = server.Saved().paidGems;
    player.Open(GemShop);
    player.UntilText("先前未完成的購買已經補送完成。");
    EXPECT_EQ(server.Last("shop/buypoint").at("is_recovery"), 1);
    EXPECT_EQ(server.Saved().paidGems, paidBefore + 60);
    EXPECT_THAT(PendingPurchases(), testing::IsEmpty());
}

TEST_F(GemShopJourney, EveryLineOfARefusalThatTheShopHandlesIsKnownAsOne)
{
    player.AllowError("API Call Error");
    // Counts are kept by action: by the second refusal shop/prebuypoint has been asked twice, but
    // shop/buypoint still once.
    const auto refused = [&](const char* action) {
        player.UntilText("無法完成這次購買");
        EXPECT_EQ(server.Count(action), 1);
        player.Tap("好");
        player.Settle();
    };
    // Before the store's sheet, and after it.
    server.World().Fail("shop/prebuypoint", "1403");
    // BuyUpToTheStore would not do here, since it waits for a Confirm control that a refused
    // pre-buy never brings up.
    player.Open(GemShop);
    player.Tap("NTD.30");
    refused("shop/prebuypoint");
    BuyUpToTheStore("NTD.30");
    server.World().Fail("shop/buypoint", "1403");
    player.Tap(SetOffers::Confirm);
    refused("shop/buypoint");

    const std::vector<std::string> lines = player.Errors();
    EXPECT_THAT(lines, testing::SizeIs(2));
    for (const std::string& line : lines)
    {
        EXPECT_TRUE(Saboteur::IsAboutRefusal(line)) << line;
        player.AllowError(line);
    }
}

TEST_F(GemShopJourney, ASaleBoughtUpIsRefusedWithoutAskingTheServer)
{
    const std::size_t presentsBefore = server.Saved().presents.size();
    BuyUpToTheStore("NTD.90");
    player.Tap(SetOffers::Confirm);
    player.UntilText("購買完成！寶石已經送達。");
    // Its bonus card goes to the present box.
    EXPECT_EQ(server.Saved().presents.size(), presentsBefore + 1);
    player.Tap("Close");
    player.Settle();

    player.UntilText("還可以購買 0 次");
    player.Tap("NTD.90");
    player.UntilText("這項商品已經買到上限了。");
    // Still the one request of the first purchase: the second tap was turned down on the client.
    EXPECT_EQ(server.Count("shop/prebuypoint"), 1);
}

TEST_F(GemShopJourney, ThePassCellLeadsToThePassShopAndSaysWhenItRuns)
{
    player.Open(GemShop);
    player.Tap("NTD.180");
    player.Until(SceneConst::Name::MonthlySpecialShopScene);
    player.Tap("Purchase");
    player.Tap(SetOffers::Confirm);
    player.UntilText("200 顆寶石已經送達");

    player.Open(GemShop);
    player.UntilText("已購買");
    player.Tap("已購買");
    player.Until(SceneConst::Name::MonthlySpecialShopScene);
}

TEST_F(GemShopJourney, TheServerDeferringThePaymentHasABoxOfItsOwn)
{
    BuyUpToTheStore("NTD.30");
    // Set once the sheet is up, so that it bears on the relay's answer. The purchase then stays
    // pending, unlike a completed one.
    server.Edit([](Sandbox::Call& call) { call.player.counts["buypoint/answer"] = -2; });
    player.Tap(SetOffers::Confirm);
    player.UntilText("付款尚在處理中");
    player.Tap("Center/Positive");
    player.Until(SceneConst::Name::ShopScene);
    EXPECT_EQ(PendingPurchases().size(), 1u);
}

}

TEST_F(GemShopJourney, ARefusedListLeadsToTheTitleOnceThoughBothItsNoticeAndTheShopsBoxSaySo)
{
    for (const char* line : {"API Call Error", "not error recovery!!!", "想定外のエラー"})
        player.AllowError(line);
    server.World().Fail("shop/listbillingproduct", "1403");
    player.Open(GemShop);
    player.UntilControl("返回標題");
    EXPECT_TRUE(player.Sees("（錯誤代碼：17000）")) << "the shop's own box lies beneath the notice";

    // The key answers the notice in front, and the box's answer comes as the title that it loads starts.
    const auto titles = std::make_shared<int>(0);
    // The handler may outlive this test's body, so it shares ownership of the counter instead of
    // referring to a local. Only the first title load calls Return; a second load would raise the
    // count to 2 and fail the check below.
    Service<Scenes>().loaded.Add([titles](const std::string& name) {
        if (name == SceneConst::Name::TitleScene && ++*titles == 1)
            Navigation::Title::Return();
    });
    player.Back();
    player.UntilControl("同意");
    EXPECT_EQ(*titles, 1);
    EXPECT_FALSE(player.Sees("返回標題"));
}

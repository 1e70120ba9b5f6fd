#include "App/Shop/StorePurchase/StorePurchaseVariants.h"
#include "Engine/Data/Preferences.h"
#include "Journeys/Journey.h"
#include "Platform/Desktop/DesktopStore.h"
#include "Platform/Store.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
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
    return dynamic_cast<Platform::Desktop::DesktopStore&>(Resolve<Platform::IStore>()).PendingProductIds();
}

class StorePurchaseJourney : public Journey
{
protected:
    std::int64_t Bought() { return Sandbox::Peek(server.Saved().counts, std::string("bought/") + OfferShopItem); }

    /// Opens the offer and buys it up to the store's sheet.
    void BuyUpToTheStore(SetOffers& offers)
    {
        offers.Prepare();
        ASSERT_TRUE(offers.ShowFirst());
        player.UntilText(OfferTitle);
        player.Tap("Right/Positive");
        player.UntilControl(SetOffers::Confirm);
    }
};

TEST_F(StorePurchaseJourney, ASetOfferIsBoughtThroughTheStoreAndConfirmedOnlyOnceGranted)
{
    SetOffers offers(player);
    BuyUpToTheStore(offers);
    EXPECT_EQ(Resolve<Preferences>().GetString(SetPreferenceKey::ShopItemCd), OfferShopItem);
    player.Tap(SetOffers::Confirm);
    player.UntilText("購買完成");

    EXPECT_EQ(server.Last("shop/prebuypoint")["billing_product_cd"], "offer_150");
    const JsonObject relay = server.Last("shop/buypoint");
    EXPECT_EQ(relay.at("is_recovery"), 0);
    EXPECT_EQ(relay.at("shop_item_cd"), OfferShopItem);
    EXPECT_EQ(relay.at("user_shop_condition_id"), "0");
    EXPECT_EQ(Bought(), 1);
    EXPECT_TRUE(server.Saved().cards.contains("card_1_4"));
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
    EXPECT_TRUE(player.CanTap("Center/Positive") || Resolve<ICommonUIManager>().IsInput());
}

TEST_F(StorePurchaseJourney, ASetOfferBoughtBeforeTheClientWasKilledIsRelayedAtTheNextStart)
{
    player.AllowError("API Call Error");
    {
        SetOffers offers(player);
        BuyUpToTheStore(offers);
        server.Inject(Sandbox::Fault::Drop, "shop/buypoint", 10);
        player.Tap(SetOffers::Confirm);
        player.Until("the relay to fail", [&] { return server.Count("shop/buypoint") > 0; });
    }
    player.Restart();
    server.ClearFaults();
    EXPECT_EQ(Bought(), 0);
    EXPECT_EQ(PendingPurchases().size(), 1u);

    SetOffers offers(player);
    offers.Prepare();
    player.UntilText("購買完成");
    EXPECT_EQ(server.Last("shop/buypoint").at("is_recovery"), 1);
    EXPECT_EQ(server.Last("shop/buypoint").at("shop_item_cd"), OfferShopItem);
    EXPECT_EQ(Bought(), 1);
    EXPECT_THAT(PendingPurchases(), testing::IsEmpty());
}

TEST_F(StorePurchaseJourney, ARefusedRecoveryIsSilentAndGivesTheScreenBack)
{
    player.AllowError("API Call Error");
    {
        SetOffers offers(player);
        BuyUpToTheStore(offers);
        server.Inject(Sandbox::Fault::Drop, "shop/buypoint", 10);
        player.Tap(SetOffers::Confirm);
        player.Until("the relay to fail", [&] { return server.Count("shop/buypoint") > 0; });
    }
    player.Restart();
    server.ClearFaults();
    server.Edit([](Sandbox::Call& call) { call.player.counts["buypoint/answer"] = -1; });

    SetOffers offers(player);
    offers.Prepare();
    player.Settle();
    EXPECT_EQ(server.Last("shop/buypoint").at("is_recovery"), 1);
    EXPECT_FALSE(player.Sees("購買未完成"));
    EXPECT_TRUE(Resolve<ICommonUIManager>().IsInput());
    EXPECT_EQ(PendingPurchases().size(), 1u);
}

TEST_F(StorePurchaseJourney, TheServerAskingToRetryRelaysTheSamePurchaseAgain)
{
    SetOffers offers(player);
    BuyUpToTheStore(offers);
    server.Edit([](Sandbox::Call& call) { call.player.counts["buypoint/answer"] = 0; });
    player.Tap(SetOffers::Confirm);
    player.UntilText("16001");
    player.Tap("Center/Positive");
    player.UntilText("購買完成");
    EXPECT_EQ(server.Count("shop/buypoint"), 2);
    EXPECT_EQ(Bought(), 1);
}

}

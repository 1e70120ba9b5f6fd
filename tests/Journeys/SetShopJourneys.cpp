/*
 * Plays the set shop as a player would, tapping controls by path, then checks the screen along
 * with the requests and the saved player at the sandbox server. OpenShop logs in and waits for the
 * scene, so the presses come after it. Closing the message of a finished purchase makes the shop
 * fetch its list again; a case counts the list requests before that press and passes the count to
 * UntilReloaded. Sets sold through the store go by a pre-buy, the store's sheet and a relay to the
 * server, with a preference held in between.
 */
#include "App/Common/Actions/ActionRunner.h"
#include "App/Common/Api/Response/ActionParameter.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Shop.h"
#include "App/Shop/StorePurchase/StorePurchaseFlow.h"
#include "App/Shop/StorePurchase/StorePurchaseVariants.h"
#include "Engine/Data/DateTime.h"
#include "Engine/Data/Preferences.h"
#include "Journeys/Journey.h"
#include "Vestra/SceneManager/DeepLinkManager.h"
#include "tools/playtest/SetOffers.h"

using namespace App;
using namespace Playtest;
using App::Shop::StorePurchase::SetPreferenceKey;

namespace
{

constexpr char Yes[] = "Right/Positive";
constexpr char Ok[] = "Center/Positive";
// The shop normally opens on the tab with StoreSet, so the purchase cases press Tabs/0 before they
// reach for GemSet.
constexpr char GemSet[] = "sale_1_1/COMBINED_SALE_SHOP_DETAILS";
constexpr char StoreSet[] = "sale_offer_1/COMBINED_SALE_SHOP_DETAILS";

class SetShopJourney : public Journey
{
protected:
    void OpenShop(Navigation::Combinedsale::SceneParam param = {})
    {
        player.LogIn();
        Navigation::Combinedsale::ChangeScene(std::move(param));
        player.Until(SceneConst::Name::CombinedSaleShopScene);
    }

    void Press(std::string_view control)
    {
        player.Tap(control);
        player.Settle();
    }

    /// Until the shop has loaded its sets again.
    void UntilReloaded(int loads)
    {
        // The count has to exceed loads, so loads must be read before the press that sets off the
        // reload: with 1 read beforehand, the wait ends at the second request.
        player.Until("the sets again", [&] { return server.Count("shop/listcombinedsale") > loads; });
        player.Settle();
    }

    void ScrollDown() { player.Drag({375, 1000}, {375, 400}); }

    void SetGems(std::int64_t gems)
    {
        // Paid gems go to zero so that the free ones are the whole holding; SetGems(100) then
        // makes the shop speak of exactly 100 gems.
        server.Edit([gems](Sandbox::Call& call) {
            call.player.freeGems = gems;
            call.player.paidGems = 0;
        });
    }
};

}

TEST_F(SetShopJourney, OpensOnThePersonalSetsAndBuysAnEventSetForGems)
{
    OpenShop();
    EXPECT_TRUE(player.CanTap(StoreSet));
    const auto gems = server.Saved().Gems();
    Press("Tabs/0");
    Press(GemSet);
    Press(Yes);
    player.UntilText("購買完成");
    EXPECT_EQ(server.Last("shop/buyitem")["shop_item_cd"], "SIC_SALE_1");
    // buy_type is 1 for this set paid in gems; the gold set further down sends 2.
    EXPECT_EQ(server.Last("shop/buyitem")["buy_type"], 1);
    EXPECT_EQ(server.Saved().Gems(), gems - 120);

    const int loads = server.Count("shop/listcombinedsale");
    Press(Ok);
    UntilReloaded(loads);
    // The tabs are built afresh, and open as at the start.
    EXPECT_TRUE(player.CanTap(StoreSet));
}

TEST_F(SetShopJourney, EachTabsControlsStayOnTheirOwnPage)
{
    // The pages lie side by side; what stands out of one lies on the next, over its list.
    OpenShop();
    for (const char* tab : {"Tabs/0", "Tabs/1", "Tabs/2"})
    {
        Press(tab);
        // A failure added here does not end the case, so one run names each stray control on all
        // three tabs.
        for (const Control& control : View::OffTheirPages())
            ADD_FAILURE() << tab << ": " << control.path << " at x " << control.rect.x << ", width "
                          << control.rect.width;
    }
}

TEST_F(SetShopJourney, ASetWhoseStoryThePlayerHasCanBeLookedAtButNotBoughtAgain)
{
    OpenShop();
    Press("Tabs/0");
    Press(GemSet);
    Press(Yes);
    player.UntilText("購買完成");
    const int loads = server.Count("shop/listcombinedsale");
    Press(Ok);
    UntilReloaded(loads);

    // After the reload the shop stands on its opening tab again, so the way to the set starts
    // over.
    Press("Tabs/0");
    Press(GemSet);
    player.UntilControl("Close");
    EXPECT_FALSE(player.CanTap(Yes));
    Press("Close");
    EXPECT_EQ(server.Count("shop/buyitem"), 1);
}

TEST_F(SetShopJourney, TooFewGemsAreToldBeforeAnythingIsSent)
{
    // The set costs 120, so 100 gems fall 20 short and the refusal must come without a
    // shop/buyitem request.
    SetGems(100);
    OpenShop();
    Press("Tabs/0");
    Press(GemSet);
    Press(Yes);
    player.UntilText("單價 120 顆寶石，目前持有 100 顆");
    EXPECT_EQ(server.Count("shop/buyitem"), 0);
}

TEST_F(SetShopJourney, AFreeSetComesAfterItsAdvertAndAGoldSetCostsGold)
{
    OpenShop();
    Press("Tabs/0");
    ScrollDown();
    Press("sale_2_1/COMBINED_SALE_SHOP_WATCH_ADS");
    Press("FinishAdvert");
    player.UntilText("購買完成");
    EXPECT_EQ(server.Last("shop/buyitem")["shop_item_cd"], "SIC_SALE_2_FREE");
    EXPECT_EQ(server.Last("shop/buyitem")["buy_type"], 1);
    const int loads = server.Count("shop/listcombinedsale");
    Press(Ok);
    UntilReloaded(loads);

    // Read after the free set is done with, so that the difference below is the gold set's 3000
    // alone.
    const auto gold = server.Saved().gold;
    Press("Tabs/0");
    ScrollDown();
    // Its one advert is used: the set is covered as sold out.
    EXPECT_FALSE(player.CanTap("sale_2_1/COMBINED_SALE_SHOP_WATCH_ADS"));
    Press("sale_2_2/COMBINED_SALE_SHOP_DETAILS");
    Press(Yes);
    player.UntilText("購買完成");
    EXPECT_EQ(server.Last("shop/buyitem")["buy_type"], 2);
    EXPECT_EQ(server.Saved().gold, gold - 3000);
}

TEST_F(SetShopJourney, AStoreSetIsBoughtThroughTheStoreAndTheShopLoadsAgain)
{
    OpenShop();
    Press(StoreSet);
    Press(Yes);
    player.UntilControl(Playtest::SetOffers::Confirm);
    EXPECT_EQ(server.Last("shop/prebuypoint")["shop_item_cd"], "SIC_OFFER_1");
    EXPECT_EQ(Resolve<Preferences>().GetString(SetPreferenceKey::BillingProductCd), "offer_150");
    player.Tap(Playtest::SetOffers::Confirm);
    player.UntilText("購買完成");
    EXPECT_EQ(server.Last("shop/buypoint")["is_recovery"], 0);
    EXPECT_FALSE(Resolve<Preferences>().HasKey(SetPreferenceKey::BillingProductCd));

    const int loads = server.Count("shop/listcombinedsale");
    Press(Ok);
    UntilReloaded(loads);
    EXPECT_TRUE(player.Sees("已售完"));
}

TEST_F(SetShopJourney, AStoreSetLeftUnfinishedIsRelayedAsARecoveryWhenTheShopOpensAgain)
{
    player.AllowError("API Call Error");
    OpenShop();
    Press(StoreSet);
    Press(Yes);
    player.UntilControl(Playtest::SetOffers::Confirm);
    // The fault starts after the pre-buy has gone through, so the relay is what gets lost, and the
    // purchase is left for the restarted client to finish.
    server.Inject(Sandbox::Fault::Drop, "shop/buypoint", 10);
    player.Tap(Playtest::SetOffers::Confirm);
    player.Until("the relay to fail", [&] { return server.Count("shop/buypoint") > 0; });
    player.Restart();
    server.ClearFaults();

    OpenShop();
    player.UntilText("購買完成");
    EXPECT_EQ(server.Last("shop/buypoint")["is_recovery"], 1);
    EXPECT_FALSE(Resolve<Preferences>().HasKey(SetPreferenceKey::BillingProductCd));
}

TEST_F(SetShopJourney, OpenedByNameAloneTheShopShowsEverySet)
{
    player.LogIn();
    // The action names the scene and nothing else, so neither a set code nor the birthday flag
    // narrows the list.
    const auto action = ReadRecord<Api::ActionParameter>(
        JsonObject{{"scene_name", "any"}, {"scene_params", JsonObject{{"name", "CombinedsaleShopScene"}}}});
    ActionRunner::Run(action, &Resolve<Vestra::SceneManager::DeepLinkManager>(), [] {});
    player.Until(SceneConst::Name::CombinedSaleShopScene);
    EXPECT_TRUE(player.CanTap(StoreSet));
    EXPECT_TRUE(player.Sees("禮包商店"));
}

TEST_F(SetShopJourney, WithoutTheStoreItsSetsAreNotListedAndNothingIsRegistered)
{
    Resolve<Preferences>().SetInt(Shop::StorePurchaseFlow::Is3dedurKey, 1);
    OpenShop();
    player.Settle();
    EXPECT_FALSE(player.CanTap(StoreSet));
    EXPECT_TRUE(player.Sees("目前沒有專屬禮包。"));
    // No tab is pressed here: with no personal sets to show, the gem set must be within reach at
    // once.
    EXPECT_TRUE(player.CanTap(GemSet));
}

TEST_F(SetShopJourney, AFilterThatMatchesNothingSaysSoOnEveryTab)
{
    OpenShop({.code = "no_such_set"});
    EXPECT_TRUE(player.Sees("這個禮包目前沒有販售。"));
    EXPECT_FALSE(player.CanTap(GemSet));
    EXPECT_FALSE(player.CanTap(StoreSet));
}

TEST_F(SetShopJourney, AFilterOfAResidentSetOpensItsTab)
{
    OpenShop({.code = "csc_normal_resident_01"});
    EXPECT_TRUE(player.CanTap("resident_1/COMBINED_SALE_SHOP_DETAILS"));
}

TEST_F(SetShopJourney, InTheBirthMonthTheBirthdaySetIsSoldWithItsDigestAndNote)
{
    player.LogIn();
    server.Edit([](Sandbox::Call& call) {
        // The month is taken with the sandbox's offset added: were that eight hours, 20:00 UTC on
        // 31 March would already count as April and give the birthday 0401.
        const DateTime today = DateTime::FromUnixSeconds(call.now + Sandbox::TimeZoneOffset);
        call.player.birthday = fmt::format("{:02}{:02}", today.Month(), 1);
    });
    OpenShop({.isBirthday = true});
    EXPECT_TRUE(player.Sees("生日禮包"));
    EXPECT_EQ(server.Last("shop/listcombinedsale")["sale_mst_type"], 2);
    EXPECT_TRUE(player.CanTap("birthday_1_1/COMBINED_SALE_SHOP_DETAILS"));
    EXPECT_FALSE(player.CanTap(GemSet));

    Press("COMBINED_SALE_SHOP_NOTE");
    player.UntilText("生日禮包只在妳生日的月份販售");
    Press(Ok);
    Press("COMBINED_SALE_SHOP_DIGEST");
    // The digest is known to be open by the button beneath it, which can no longer be tapped.
    player.Until("the digest", [&] { return !player.CanTap("COMBINED_SALE_SHOP_DIGEST"); });
}

TEST_F(SetShopJourney, ABirthdayShopWithoutABirthdaySetLeadsHome)
{
    // Unlike the case above, no birthday is moved into the current month, so the shop has nothing
    // to sell and closing its message goes to MyPageScene.
    OpenShop({.isBirthday = true});
    player.UntilText("生日禮包的販售期間已經結束。");
    Press(Ok);
    player.Until(SceneConst::Name::MyPageScene);
}
